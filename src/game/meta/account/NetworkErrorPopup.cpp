/*
 * Answers the buttons of the network error prompt and records each step for analytics, by the mode
 * the player is in. A retry first needs a network on the device; it then resumes the career map
 * through the login manager, or on the multiplayer side goes through RetryOnDashboard. Continuing
 * to the career leaves by a routing event.
 */
#include "game/meta/account/NetworkErrorPopup.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "game/backend/gateway/HalvaneApiWrapper.h"
#include "game/backend/session/AccountLoginManager.h"
#include "game/backend/session/PlayerPlace.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/screens/ScreenManager.h"
#include "game/frame/state/GlobalVariables.h"
#include "game/frame/util/HalvaneUtils.h"
#include "game/meta/career/CareerMapUi.h"
#include "game/services/analytics/AllAnalyticsManager.h"
#include "game/services/android/ToastManager.h"

namespace brix {
namespace {

void Record(const char* action) {
    AllAnalyticsManager::RecordNetworkError(action, PlayerPlace::IsCareerMap() ? "single_player" : "multiplayer");
}

void RetryOnDashboard() {
    const Screen screen = ScreenManager::Instance->GetCurrentScreen();
    // The player is taken off these two screens before the connection is looked at, so both
    // outcomes below end on the dashboard.
    if (screen == Screen::Matchmaking || screen == Screen::PostTossUI)
        NetworkErrorPopup::GoBackToMultiplayerDashboard();
    GlobalVariables::IsPlayerDoingSignOut = false;
    // A new connection removes the prompt when it opens; one that has stayed open would never do so.
    if (HalvaneApiWrapper::Instance->IsClientConnected()) {
        AccountLoginManager::Instance->DestroyNetworkErrorPrompt();
    } else {
        HalvaneApiWrapper::Instance->ReConnecteToServer();
    }
}

}  // namespace

void NetworkErrorPopup::OnEnable() {
    // Made transparent rather than left inactive: the next line activates the background
    // everywhere.
    if (!PlayerPlace::IsDashboard()) bg->color.a = 0;
    bg->gameObject->SetActive(true);
    Record("trigger");
}

void NetworkErrorPopup::RetryConnections() {
    if (!HalvaneUtils::IsNetworkAvailable()) {
        ToastManager::ShowToastToUser(ToastMessageType::INTERNET_NOT_AVAILABLE);
    } else if (PlayerPlace::IsCareerMap()) {
        // On the map the prompt goes at once, whether or not the backend answers afterwards.
        AccountLoginManager::Instance->DestroyNetworkErrorPrompt();
        AccountLoginManager::Instance->OnRetryClickOnSagaMap();
    } else {
        RetryOnDashboard();
    }
    // Counts each tap, even one that found no network.
    Record("retry");
}

// The routing also removes this prompt.
void NetworkErrorPopup::ContinueBackToSagaMap() {
    if (PlayerPlace::IsCareerMap()) {
        // IsMultiplayerCoachDue reads this flag, so a map made later shows no multiplayer coach;
        // the call below closes one that is already open.
        GlobalVariables::SkipCareermapMvpStep1 = true;
        if (CareerMapUi::Instance) CareerMapUi::Instance->SkipMultiplayerTutorial();
    }
    HalvEventHandler::TriggerEvent(EventID::EVENT_LOAD_TO_CAREER_MAP_SCREEN, false);
    Record("single_player");
}

void NetworkErrorPopup::GoBackToMultiplayerDashboard() {
    ScreenManager::Instance->ChangeScreen(Screen::DashboardUi, ScreenType::Replace, true);
}

}  // namespace brix

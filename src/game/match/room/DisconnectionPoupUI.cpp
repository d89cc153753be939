#include "game/match/room/DisconnectionPoupUI.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/frame/scenes/PersistentSceneManager.h"
#include "game/frame/screens/ScreenManager.h"
#include "game/frame/state/GlobalVariables.h"
#include "game/frame/util/HalvaneUtils.h"
#include "game/match/cycle/GameOverTracker.h"
#include "game/match/room/MultiplayerMatchHandler.h"
#include "game/services/analytics/AllAnalyticsManager.h"

namespace brix {
namespace {

void ReturnToDashboard() {
    MultiplayerMatchHandler::pInstance->LeaveRoom();
    MultiplayerMatchHandler::pInstance->SetIsGameStarted(false);
    PersistentSceneManager::Instance->UnloadScene(kMultiplayerMatchScene);
    ScreenManager::Instance->ChangeScreen(Screen::DashboardUi, ScreenType::Replace, true);
}

/// The match scene may have arrived during the wait, replacing the popup and knowing nothing of the cause.
void EndMatch(Ref<GameObject> popup, bool opponentLeft) {
    GlobalVariables::hasOpponentLeft = false;
    if (!GameOverTracker::Instance) return ReturnToDashboard();
    GameOverTracker::Instance->ForceEndGame(opponentLeft ? GameResult::WIN : GameResult::LOSS);
    if (popup) popup->SetActive(false);
}

}  // namespace

void DisconnectionPoupUI::OnStart() {
    const auto tracker = GameOverTracker::Instance;
    const bool opponentLeft = GlobalVariables::hasOpponentLeft || (tracker && tracker->pHasOpponentLeft());
    infoText->text = opponentLeft ? opponentLeftText : playerLostConnectionText;
    // It outlives the popup, but not its canvas: the player may have been sent to the career map meanwhile.
    HalvaneUtils::DelayedCallback(
        waitTime, {gameObject->Parent(), [popup = gameObject, opponentLeft] { EndMatch(popup, opponentLeft); }});
    if (tracker) AllAnalyticsManager::UpdateMatchResultReason(opponentLeft, true);
}

}  // namespace brix

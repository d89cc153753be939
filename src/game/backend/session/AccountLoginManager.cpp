/*
 * Leads the player from the start scene or the career map into multiplayer, and back to the map
 * when that fails. Scene changes gather in LoadDashboardWithDelay, which waits for the progress
 * merge, notes the target scene and then loads it at once, shows the terms, or hands over to the
 * loading bar. The bar's completion event continues in OnLoadingPercentageComplete, which may ask
 * for the terms before LoadChosenScene. The noted scene name and the pending-terms flag link these
 * steps, so the name must be set before any of them runs.
 */
#include "game/backend/session/AccountLoginManager.h"

#include "engine/async/Waits.h"
#include "engine/device/Device.h"
#include "engine/scene/GameObject.h"
#include "game/backend/gateway/HalvaneApiWrapper.h"
#include "game/backend/model/HalvServerDataCache.h"
#include "game/backend/session/InitServerHandler.h"
#include "game/backend/session/MaintainenceHandler.h"
#include "game/backend/session/PlayerPlace.h"
#include "game/frame/audio/HalvAudioContainer.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/loading/LoadingScreenUi.h"
#include "game/frame/scenes/HalvSingleton.h"
#include "game/frame/scenes/SceneNames.h"
#include "game/frame/state/GlobalVariables.h"
#include "game/frame/storage/PlayerPrefWrapper.h"
#include "game/frame/util/HalvaneUtils.h"
#include "game/meta/account/MultiplayerAccountHandlerUI.h"
#include "game/services/analytics/AllAnalyticsManager.h"

namespace brix {
namespace {

constexpr double kStopServerDelay = 0.5;
constexpr double kPauseWithKitsReady = 0.5;
constexpr double kPauseWithoutKits = 1;
/// A player who has got this far is invited to multiplayer for the first time.
constexpr int kInvitationLevelIndex = 4;

// The cache is dereferenced unchecked, so it has to exist before any method here that asks for the
// progression.
ModeProgressionContainer& Progression() {
    return HalvServerDataCache::Insatnce->modeProgressionContainer;
}

}  // namespace

void AccountLoginManager::OnCreate() {
    Instance = this;
    googleSignInManager = gameObject->Get<GoogleSignInManager>();
}

void AccountLoginManager::OnEnable() {
    using enum EventID;
    Listen(this, EVENT_ONAPI_FETCH_ERROR, &AccountLoginManager::OnApiFetchError);
    Listen(this, EVENT_LOAD_TO_CAREER_MAP_SCREEN, &AccountLoginManager::OnLoadToCareenMapScreen);
    Listen(this, EVENT_SERVER_IN_MAINTAINENCE_MODE, &AccountLoginManager::OnMaintainenceMode);
    Listen(this, EVENT_SERVER_FORCE_UPDATE_AVAILABLE, &AccountLoginManager::ShowForceUpdatePrompt);
    Listen(this, EVENT_RESTART_APP, &AccountLoginManager::OnRestartApp);
    Listen(this, EVENT_ON_THIRD_PARTY_INITIALIZE_COMPLETE, &AccountLoginManager::OnThirdpartyInitialized);
    Listen(this, EVENT_TRIGGER_LOADING_DONE, &AccountLoginManager::OnLoadingPercentageComplete);
}

void AccountLoginManager::InitOnRestartApp() {
    InitServerHandler::InitServer();
}

std::string AccountLoginManager::GetDeviceId() {
    return Device::Current().uniqueId;
}

void AccountLoginManager::ActivateLoadingScreen() {
    LoadingScreenUi& loading = *LoadingScreenUi::Instance;
    loading.CurrentLoadingBacgroundType = LoadingBacgroundType::InitAuthLoading;
    loading.ShowloadingBackground();
    loading.EnableLoadingTextHolder();
}

// Callers start this and go on without waiting. The flag is read after the half second, not at the
// call, so what the player does in between decides.
Task AccountLoginManager::StopServer() {
    co_await Seconds(kStopServerDelay);
    // A player who has opened multiplayer again in the meantime needs the connection.
    if (!GlobalVariables::IsPlayerInAuthPage) HalvaneApiWrapper::Instance->StopServer();
}

void AccountLoginManager::OnMultiplayerButtonClick() {
    InitServerHandler::RestrtStartTime();
    Sounds::StopMusic(HalvAudioClip::AUDIO_CLIP_HOME_SCREEN_MUSIC);
    ShowMultiplayerEntryScreen();
    // Set before the connection is looked at, so that a StopServer still in its delay leaves the
    // connection alone.
    GlobalVariables::IsPlayerInAuthPage = true;
    if (!HalvaneApiWrapper::Instance->IsClientConnected()) return InitServerHandler::InitServer();
    AllAnalyticsManager::RecordLoadingStarted();
    MaintainenceHandler::Init();
}

void AccountLoginManager::ShowMultiplayerEntryScreen() {
    LoadingScreenUi& loading = *LoadingScreenUi::Instance;
    // All the conditions must hold, and the level has to match exactly: with the highest level at
    // 3 or 5 the player gets the ordinary loading screen, even if he was never invited.
    const bool isFirstInvitation = !IsPlayerSignedInToAccount() && PlayerPlace::IsCareerMap() &&
                                   GlobalVariables::HighestUnlockedLevelIndex == kInvitationLevelIndex &&
                                   Progression().GetCurrentCompletedMvpOnboardingStep() == MvpTutorialStep::Step1 &&
                                   !IsPlayerSignedIn();
    if (!isFirstInvitation) {
        loading.DisableOnboardingScreen();
        return ActivateLoadingScreen();
    }
    loading.EnableOnboardingScreen();
    loading.ShowloadingBackground();
    loading.CurrentLoadingBacgroundType = LoadingBacgroundType::InitAuthLoading;
    loading.EnableLoadingTextHolder();
}

void AccountLoginManager::CheckPlayerComingFromSetting() {
    const bool isOnline = HalvaneUtils::IsNetworkAvailable();
    // Online, only a player who is signing out needs anything done. Offline, the connection is
    // dropped and the sign-out flag cleared in either case. On the way back in through the button
    // below, the flag stays set, and OnApiFetchError takes it into account.
    if (isOnline && !GlobalVariables::IsPlayerDoingSignOut) return;
    // Only a player still idle on the map is offered the way back in: it would cover a match that he has set off for
    // since, and a sign-in would carry him from it to the dashboard. His Multiplayer button offers it later.
    if (isOnline && PlayerPlace::IsIdleOnCareerMap()) return OnMultiplayerButtonClick();
    StopServer();
    GlobalVariables::IsPlayerDoingSignOut = false;
}

// Away from the map and the dashboard, the player is taken to the map. On either of them he sees
// the network prompt, unless he is signing out: then the error stays silent, and on the map
// GoToCareerMap only clears away the loading screen and the login UI.
void AccountLoginManager::OnApiFetchError() {
    if (!PlayerPlace::IsCareerMap() && !PlayerPlace::IsDashboard()) return GoToCareerMap(true);
    if (!GlobalVariables::IsPlayerDoingSignOut) return ShowNetworkErrorPrompt();
    GlobalVariables::IsPlayerDoingSignOut = false;
    if (PlayerPlace::IsCareerMap()) GoToCareerMap(false);
}

void AccountLoginManager::OnUnbleToConnectServer() {
    if (PlayerPlace::IsStartScene()) {
        // An open account popup keeps the player on the start scene. In scenes other than the
        // three tested here, nothing happens.
        if (!multiplayerAccountHandlerUI || !multiplayerAccountHandlerUI->IsAnyPopupEnabled()) GoToCareerMap(true);
    } else if (PlayerPlace::IsCareerMap() || PlayerPlace::IsDashboard()) {
        ShowNetworkErrorPrompt();
    }
}

void AccountLoginManager::OnMaintainenceMode(const Payload& info) {
    ShowAppMaintenencePrompt(info.Get<MaintienceStatusServerInfo>());
}

void AccountLoginManager::OnLoadToCareenMapScreen(const Payload& useLoadingBar) {
    // A payload that holds no bool counts as false, so the event can be raised without one.
    GoToCareerMap(useLoadingBar.Is<bool>() && useLoadingBar.Get<bool>());
}

void AccountLoginManager::GoToCareerMap(bool useLoadingBar) {
    InitServerHandler::AbandonPass();
    isSigningIn = false;
    // No merge will follow on this path. LoadDashboardWithDelay waits for this flag, so without it
    // the map would never load.
    Progression().offlineDataSyncDone = true;
    // Has to be cleared before StopServer looks at it after its delay; otherwise the connection
    // would stay open.
    GlobalVariables::IsPlayerInAuthPage = false;
    LoadingScreenUi& loading = *LoadingScreenUi::Instance;
    // A map that is loaded already is not loaded again, and so would never take the loading screen away.
    if (PlayerPlace::IsOnOrOverCareerMap()) {
        loading.DisableLoadingScreen();
        StopServer();
    } else {
        if (PlayerPlace::IsDashboard()) loading.CurrentLoadingBacgroundType = LoadingBacgroundType::GoToSagaMapScreen;
        loading.EnableLoadingTextHolder();
        loading.ShowloadingBackground();
        LoadSagamap(useLoadingBar);
    }
    DestroyLoginUI();
}

void AccountLoginManager::LoadSagamap(bool shouldUSeLoadingCallback) {
    GlobalVariables::SetGameMode(GameMode::SinglePlayer);
    // During a sign-out the connection is kept, and the map is loaded all the same.
    if (!GlobalVariables::IsPlayerDoingSignOut) StopServer();
    LoadDashboardWithDelay(kMainMenuScene, shouldUSeLoadingCallback);
}

void AccountLoginManager::OnGotoDahboard(const std::string& toLoadSceneName, bool ShoulduseLoadingCallback) {
    LoadDashboardWithDelay(toLoadSceneName, ShoulduseLoadingCallback);
}

// The scene name is taken by value because the coroutine goes on after its caller has returned; a
// reference could then point to a string that is gone.
Task AccountLoginManager::LoadDashboardWithDelay(std::string toLoadSceneName, bool ShoulduseLoadingCallback) {
    co_await WaitUntil([] { return Progression().IsOfflineDataSyncDone(); });
    if (PlayerPlace::IsStartScene()) {
        InitServerHandler::AdvanceLoadingBar();
        // The pause is a minimum and the wait below extends it. Kits that are not ready at first
        // but finish after 0.3 seconds still mean 1 second in all; kits that need 3 seconds mean
        // 3.
        co_await Seconds(IsThirdPartyInitialized ? kPauseWithKitsReady : kPauseWithoutKits);
        // The kits' start-up always announces itself, and alone knows how long a slow kit may take.
        co_await WaitUntil([this] { return IsThirdPartyInitialized; });
    }
    loadDashboardSceneName = toLoadSceneName;
    // The terms are still unanswered from an earlier load. The newer scene name has replaced the
    // old one, so accepting them leads to the latest target.
    if (areTermsPending) {
        ShowTermSAndConditionPrompt();
    } else if (ShoulduseLoadingCallback) {
        // Nothing is loaded here: the scene follows when EVENT_TRIGGER_LOADING_DONE reaches
        // OnLoadingPercentageComplete.
        HalvEventHandler::TriggerEvent(EventID::EVENT_TRIGGER_LOADING_PERCENTAGE, true);
    } else {
        PersistentSceneManager::Instance->LoadMainMenu(toLoadSceneName);
    }
}

void AccountLoginManager::OnLoadingPercentageComplete() {
    // The key's presence is what counts; its value is not read.
    if (PlayerPrefWrapper::HasKey(PlayerPrefKeys::IsAgreedOnTermsAndCondn)) return LoadChosenScene();
    InitServerHandler::RecordLoadingStep("trigger_terms_condition");
    areTermsPending = true;
    ShowTermSAndConditionPrompt();
}

void AccountLoginManager::OnTermsAndConditionAcepted() {
    // Cleared first, so that later loads no longer stop at the prompt. The scene is the one noted
    // last by LoadDashboardWithDelay.
    areTermsPending = false;
    DestroyTermSAndConditionPrompt();
    LoadChosenScene();
}

void AccountLoginManager::LoadChosenScene() {
    if (loadDashboardSceneName == kDashboardScene) InitServerHandler::RecordLoadingStep("load_multi_dasboard");
    if (loadDashboardSceneName == kMainMenuScene) InitServerHandler::RecordLoadingStep("load_single_dasboard");
    // Recorded for any scene, whereas the step before it is recorded only for the two named ones.
    InitServerHandler::RecordLoadingCompleted();
    PersistentSceneManager::Instance->LoadMainMenu(loadDashboardSceneName);
}

void AccountLoginManager::OnRestartApp() {
    StopServer();
    // The old init scene goes before the new one is added, since an additive load does not replace
    // scenes that are already there.
    PersistentSceneManager::Instance->UnloadInitSceneIfAvailable();
    PersistentSceneManager::Instance->LoadSceneAdditive(kInitScene);
    HalvSingletonHnadler::ReleaseAllSingleTon();
}

}  // namespace brix

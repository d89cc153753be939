/*
 * Starts one of two routines when the career map's scene is created: a new player goes on to the
 * first match, while one whose onboarding is recorded as done has the loading screen lifted. The
 * new-player flag is tested first and wins if both are set; with neither, no routine runs.
 */
#include "game/frame/scenes/MainMenuStarter.h"

#include "engine/async/Waits.h"
#include "game/backend/session/AccountLoginManager.h"
#include "game/frame/loading/LoadingScreenUi.h"
#include "game/frame/scenes/PersistentSceneManager.h"
#include "game/frame/state/GlobalVariables.h"
#include "game/frame/storage/PlayerPrefWrapper.h"

namespace brix {
namespace {

constexpr float kSettleSeconds = 1;
constexpr float kMatchArrivalSeconds = 0.5F;

}  // namespace

void MainMenuStarter::OnCreate() {
    Instance = this;
    GlobalVariables::SetGameMode(GameMode::SinglePlayer);
    if (GlobalVariables::IsPlayerComingFromFirstTimeOnboarding) {
        StartRoutine(StartFirstMatch());
    } else if (PlayerPrefWrapper::GetPlayerPrefsBool(PlayerPrefKeys::OnboardingStatus)) {
        StartRoutine(RevealCareerMap());
    }
}

Routine MainMenuStarter::StartFirstMatch() {
    co_await Seconds(kSettleSeconds);
    if (PersistentSceneManager::Instance) PersistentSceneManager::Instance->LoadSceneAdditive(kCricketSimScene);
    co_await Seconds(kMatchArrivalSeconds);
    // Cleared only after the load has been requested and given half a second, so the flag still
    // holds during that time, and a later visit does not start the first match again.
    GlobalVariables::IsPlayerComingFromFirstTimeOnboarding = false;
}

Routine MainMenuStarter::RevealCareerMap() {
    co_await Seconds(kSettleSeconds);
    // A quick player is on his way to the dashboard by now, which he reaches only when the loading bar has filled.
    if (LoadingScreenUi::Instance && !GlobalVariables::IsPlayerInAuthPage)
        LoadingScreenUi::Instance->DisableLoadingScreen();
    // Runs even if the loading screen was left up.
    if (AccountLoginManager::Instance) AccountLoginManager::Instance->CheckPlayerComingFromSetting();
}

}  // namespace brix

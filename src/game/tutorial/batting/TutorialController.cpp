/*
 * Drives the batting tutorial as a loop over the event bus. OnStart takes the first stage from
 * GlobalVariables and announces it; a completion report closes the running stage, looks up the
 * next one and announces that. When the next stage equals onboardingMaxStages, TutorialCompleted
 * saves the outcome, waits out the celebration and loads the main menu.
 */
#include "game/tutorial/batting/TutorialController.h"

#include <fmt/core.h>
#include <span>

#include "engine/async/Waits.h"
#include "engine/core/Time.h"
#include "game/backend/model/HalvServerDataCache.h"
#include "game/frame/loading/LoadingScreenUi.h"
#include "game/frame/scenes/PersistentSceneManager.h"
#include "game/frame/scenes/SceneNames.h"
#include "game/frame/state/GlobalVariables.h"
#include "game/frame/state/HalvaneConfig.h"
#include "game/frame/storage/PlayerPrefWrapper.h"
#include "game/frame/util/HalvaneUtils.h"
#include "game/services/analytics/AllAnalyticsManager.h"
#include "game/services/analytics/UserProperties.h"
#include "game/tutorial/batting/BattingStages.h"

namespace brix {
namespace {

// What follows each stage, from stage 1 on.
constexpr int kSingleJoystickNext[] = {2, 3, 4, 5, 9, 8, 8, 8, 11, 8, 7};
// The entry for stage n stands at n - 1. From stage 1 this table runs 2, 3, 4, 5, 9, 10, 6, 11,
// 12, 13, 7, 8, and the one above runs 2, 3, 4, 5, 9, 11, 7, 8. In both, stage 8 leads to itself.
constexpr int kThreeButtonNext[] = {2, 3, 4, 5, 9, 11, 8, 8, 10, 6, 12, 13, 7};

constexpr float kCelebrationSeconds = 7;

}  // namespace

int TutorialController::GetNextTutorialStage() {
    using Table = std::span<const int>;
    const Table next = HalvaneConfig::USE_SINGLE_JOYSTICK ? Table(kSingleJoystickNext) : Table(kThreeButtonNext);
    // The single-joystick table has 11 entries, so there stages 12 and 13, like stage 0, go
    // straight to onboardingMaxStages instead of reading outside the table.
    if (currentStage < 1 || currentStage > std::ssize(next)) return GlobalVariables::onboardingMaxStages;
    return next[static_cast<std::size_t>(currentStage - 1)];
}

void TutorialController::OnEnable() {
    Listen(this, EventID::TUTORIAL_STAGE_COMPLETED, &TutorialController::OnTutorialStageCompleted);
}

void TutorialController::OnStart() {
    if (LoadingScreenUi::Instance) LoadingScreenUi::Instance->DisableLoadingScreen();
    currentStage = GlobalVariables::onboardingStartStage;
    StartTutorialStage_X();
}

void TutorialController::StartTutorialStage_X() {
    HalvaneUtils::Log(fmt::format("Tutorial Stage Start: {}", currentStage));
    EventBattingStageStart(currentStage);
    AnnounceStage(EventID::TUTORIAL_STAGE_START, currentStage);
}

void TutorialController::OnTutorialStageCompleted() {
    HalvaneUtils::Log(fmt::format("Tutorial Stage Completed: {}", currentStage));
    // Closed before the next stage starts, because that start overwrites startTime and the
    // duration would be lost.
    EventBattingStageEnd(currentStage);
    currentStage = GetNextTutorialStage();
    // Decided before the announcement, so that nothing a listener does to the static currentStage
    // can change it. The last stage is still announced, and only then does the completion begin.
    const bool isLast = currentStage == GlobalVariables::onboardingMaxStages;
    StartTutorialStage_X();
    if (isLast) StartRoutine(TutorialCompleted());
}

Routine TutorialController::TutorialCompleted() {
    // Read before the flag is set below; read afterwards, it would make a first run look like a
    // replay and skip the first-time steps.
    const bool isReplay = PlayerPrefWrapper::GetPlayerPrefsBool(PlayerPrefKeys::OnboardingStatus);
    // The coins are saved first: a player who is marked as done never comes this way again.
    if (!PlayerPrefWrapper::GetPlayerPrefsBool(PlayerPrefKeys::IsRewarded)) {
        PlayerPrefWrapper::SetPlayerPrefsInt(PlayerPrefKeys::CoinReward, HalvaneConfig::STARTING_COIN_BALANCE);
    }
    // Written before the celebration, so the result does not depend on the player staying through
    // those seven seconds.
    PlayerPrefWrapper::SetPlayerPrefsBool(PlayerPrefKeys::OnboardingStatus, true);
    if (!isReplay) EventLevel_1_Unlocked();

    co_await Seconds(kCelebrationSeconds);

    GlobalVariables::CurrentSelectedLevelIndex = 0;
    ++GlobalVariables::MatchCountThisSession;
    UserProperties::UpdateTotalMatchesStarted();
    AllAnalyticsManager::RecordUserProperties();
    // A replay has been counted as a started match above, but it leaves the offline progress and
    // the first-time flag alone.
    if (!isReplay) {
        if (HalvServerDataCache::Insatnce) ModeProgressionContainer::UpdateOfflineOnboarding();
        GlobalVariables::IsPlayerComingFromFirstTimeOnboarding = true;
        if (LoadingScreenUi::Instance) LoadingScreenUi::Instance->ShowgenericLoadingScreen();
    }
    if (PersistentSceneManager::Instance) PersistentSceneManager::Instance->LoadSceneAdditive(kMainMenuScene);
}

void TutorialController::EventBattingStageStart(int stage) {
    startTime = Time::WallClock();
    AllAnalyticsManager::RecordBattingTutorialStart(stage);
}

void TutorialController::EventBattingStageEnd(int stage) {
    AllAnalyticsManager::RecordBattingTutorialEnd(stage, static_cast<float>(Time::WallClock() - startTime));
}

void TutorialController::EventLevel_1_Unlocked() {
    AllAnalyticsManager::RecordLevelUnlock(1);
}

}  // namespace brix

/*
 * Runs the dashboard and decides what opens on top of it. Enabling it shows the avatar, starts the
 * delayed reveal and then, on the first visit of a run, looks for league and season news before
 * the onboarding check; later visits go straight to that check. Onboarding progress is the last
 * completed step, held in the server data cache, and StageAfter turns it into the tutorial stage
 * to show. StartMatchMaking, reached by the button or a tutorial event, tests energy before it
 * leaves for matchmaking.
 */
#include "game/meta/dashboard/DashboardUi.h"

#include <optional>
#include <utility>

#include "engine/async/Waits.h"
#include "game/backend/model/HalvServerDataCache.h"
#include "game/frame/audio/HalvAudioContainer.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/loading/LoadingScreenUi.h"
#include "game/frame/screens/ScreenManager.h"
#include "game/frame/state/GlobalVariables.h"
#include "game/frame/util/HalvaneUtils.h"
#include "game/frame/util/StringExtensions.h"
#include "game/meta/dashboard/Dashboard_Avatar.h"
#include "game/meta/dashboard/MultiplayerDashboardCanvas.h"
#include "game/meta/economy/LivesManager.h"
#include "game/services/analytics/AllAnalyticsManager.h"
#include "game/tutorial/common/TutorialStage.h"

namespace brix {
namespace {

constexpr float kRevealDelay = 1;
constexpr float kTutorialDelay = 0.5F;
constexpr int kFreeMatches = 3;

HalvServerDataCache& Player() {
    return *HalvServerDataCache::Insatnce;
}

MvpTutorialStep CompletedStep() {
    return Player().GetModeProgressionContainer().GetCurrentCompletedMvpOnboardingStep();
}

void CompleteStep(MvpTutorialStep step) {
    Player().GetModeProgressionContainer().UpdateMvpOnboardingDataToServer(step);
}

void OpenOnTop(Screen screen) {
    ScreenManager::Instance->ChangeScreen(screen, ScreenType::Additive, true);
}

// Maps the last completed step to the stage that is due, or to nothing when its condition fails or
// the step has no stage. For example, Step6 gives Stage8 just after a match or a sign-in, but
// nothing on an ordinary return to the dashboard.
std::optional<MultiplayerTutorialStage> StageAfter(MvpTutorialStep step) {
    using enum MultiplayerTutorialStage;
    const auto when = [](bool isDue, MultiplayerTutorialStage stage) {
        return isDue ? std::optional(stage) : std::nullopt;
    };
    const bool hasJustArrived =
        GlobalVariables::IsPlayerComingFromMultiPlayerGame || GlobalVariables::IsPlayerComingFromAuthScreen;
    switch (step) {
        case MvpTutorialStep::Step2: return when(!GlobalVariables::SkipMvpOnboardingStep2, Stage1);
        case MvpTutorialStep::Step3: return Stage2;
        case MvpTutorialStep::Step4: return Stage10;
        // Its only way on is Play, which would throw a season popup away unread. The last popup asks again.
        case MvpTutorialStep::Step5:
            return when(ScreenManager::Instance->GetCurrentScreen() == Screen::DashboardUi, Stage7);
        case MvpTutorialStep::Step6: return when(hasJustArrived, Stage8);
        case MvpTutorialStep::Step7: return when(hasJustArrived, Stage9);
        default: return std::nullopt;
    }
}

}  // namespace

void DashboardUi::OnCreate() {
    dashboardAvatar = Instantiate(avatarTemplate).Get<Dashboard_Avatar>();
    Instance = this;
}

void DashboardUi::OnEnable() {
    dashboardAvatar->EnableAvatar();
    StartRoutine(Reveal());
    AllAnalyticsManager::RecordMultiplayerDashboardOpen();
    CompleteStep(MvpTutorialStep::Step2);
    Listen(this, EventID::TUTORIAL_PLAY_MULIPLAYER_CLICK, &DashboardUi::TutorialPlayButtonClick);
    Listen(this, EventID::TUTORIAL_QUEST_SHOW, &DashboardUi::OnQuestTutorialShown);

    if (!HalvaneUtils::IsNetworkAvailable()) HalvEventHandler::TriggerEvent(EventID::EVENT_ONAPI_FETCH_ERROR);
    // The exchange sets the flag and returns its old value, so just the first visit takes the
    // league branch. That branch ends in CheckMvpOnboarding itself, which is why the two are
    // alternatives.
    if (std::exchange(GlobalVariables::isLeaderboardLeagueChecked, true)) {
        CheckMvpOnboarding();
    } else {
        RegularLeagueUpdateCheck();
    }
}

void DashboardUi::OnDisable() {
    // The avatar is an object of its own and may already be gone when a scene is torn down.
    if (dashboardAvatar) dashboardAvatar->DisableAvatar();
}

void DashboardUi::OnDestroy() {
    if (dashboardAvatar) dashboardAvatar->DestroyAvatar();
    Sounds::StopMusic(HalvAudioClip::AUDIO_CLIP_HOME_SCREEN_MUSIC);
}

// Keeps the loading screen up for one more second, then starts the music and uncovers the
// dashboard.
Routine DashboardUi::Reveal() {
    co_await Seconds(kRevealDelay);
    if (HalvAudioContainer::Instance) {
        HalvAudioContainer::Instance->PlayMusicWithDelay(HalvAudioClip::AUDIO_CLIP_HOME_SCREEN_MUSIC);
    }
    LoadingScreenUi::Instance->DisableLoadingScreen();
}

void DashboardUi::RegularLeagueUpdateCheck() {
    // Players who have not completed Step5 get no league or season popups, just the tutorial.
    if (CompletedStep() >= MvpTutorialStep::Step5) {
        const LeaguePromotionRewardInfo& reward = Player().GetLeaguePromotionRewardInfo();
        // A negative id stands for no reward, so both must be negative before season news is
        // considered. If either is zero or more, the reward popup opens and the season check is
        // left out of this pass.
        if (StringExtensions::ToInt(reward.promotionRewardId) < 0 &&
            StringExtensions::ToInt(reward.top10RewardId) < 0) {
            SeasonInfoUpdate();
        } else {
            OpenOnTop(Screen::LeaguePromotionReward);
        }
    }
    CheckMvpOnboarding();
}

void DashboardUi::SeasonInfoUpdate() {
    const SeasonInfo& season = Player().GetSeasonInfo();
    // A new season takes precedence over a new week, so one popup opens at most. Going from season
    // 3 to 4 shows SeasonEnded, while a last played season of -1 shows NewSeasonStarted, as there
    // is none to close.
    if (season.currentSeasonId != season.lastTimePlayedSeasonId) {
        OpenOnTop(season.lastTimePlayedSeasonId >= 0 ? Screen::SeasonEnded : Screen::NewSeasonStarted);
        AllAnalyticsManager::UpdateSeasonsTotal();
    } else if (season.currentWeek != season.lastTimePlayedWeekId) {
        OpenOnTop(Screen::NewLeagueStarted);
        AllAnalyticsManager::UpdateLeagueTotal();
    }
}

void DashboardUi::CheckMvpOnboarding() {
    // The stage after Step3 lets go only when a reward is collected.
    if (CompletedStep() == MvpTutorialStep::Step3 && !Player().GetQuestDataContainer().HasRewardWaiting()) {
        CompleteStep(MvpTutorialStep::Step4);
    }
    // The step is read again here because the lines above may have moved it on.
    if (const auto stage = StageAfter(CompletedStep())) {
        OpenOnTop(Screen::MultiplayerTutorialUi);
        StartRoutine(ShowOnboardingTutorial(*stage));
    }
    // Cleared after StageAfter has read it, so that one sign-in counts as one arrival. The flag
    // for coming from a match lasts until StartMatchMaking clears it.
    GlobalVariables::IsPlayerComingFromAuthScreen = false;
}

Routine DashboardUi::ShowOnboardingTutorial(MultiplayerTutorialStage stage) {
    // The screen was asked to open just before, and the pause gives it time to appear before the
    // stage is announced.
    co_await Seconds(kTutorialDelay);
    AnnounceStage(EventID::TUTORIAL_MULTTIPLAYER, static_cast<int>(stage));
}

void DashboardUi::OnQuestTutorialShown(const Payload& isShown) {
    TutorialTransparentLayout->SetActive(isShown.Get<bool>());
}

bool DashboardUi::IsPlayerIsInOnboarding() {
    // Both conditions must be over: a player with 5 matches at Step7 is still in onboarding, and
    // so is one with 2 matches at Step8.
    return StringExtensions::ToInt(Player().GetResponsePlayerStats().matches_Completed) < kFreeMatches ||
           CompletedStep() != MvpTutorialStep::Step8;
}

bool DashboardUi::IsEnergyAvailableForPlay() {
    // Without a lives manager there is nothing to count, and play is allowed.
    return !LivesManager::Instance() || LivesManager::Instance()->canLooseLife();
}

void DashboardUi::StartMatchMaking() {
    GlobalVariables::isPrematchTransitionScreenCompleted = false;
    // Nothing in this class resets the flag, so a second tap or tutorial event does nothing once
    // matchmaking has been opened. It is set after the energy test, which lets a player who was
    // turned away try again.
    if (isPlayButtonClicked) return;
    if (!IsPlayerIsInOnboarding() && !IsEnergyAvailableForPlay()) {
        GlobalVariables::desiredReward = AdLocationsRewarded::reward_more_energy_main_menu;
        return OpenOnTop(Screen::OutOfResource);
    }
    isPlayButtonClicked = true;
    GlobalVariables::IsPlayerComingFromMultiPlayerGame = false;
    GlobalVariables::SetGameMode(GameMode::Multiplayer);
    ScreenManager::Instance->ChangeScreen(Screen::Matchmaking, ScreenType::Replace, true);
    // Pressing Play is what completes Step6, and just for a player who stands at Step5.
    if (CompletedStep() == MvpTutorialStep::Step5) CompleteStep(MvpTutorialStep::Step6);
    AllAnalyticsManager::RecordMultiplayerMatchPlayTapped();
}

void DashboardUi::OnSagaMapClicked() {
    MultiplayerDashboardCanvas::Instance->ChangeCameraToOverlay();
    HalvEventHandler::TriggerEvent(EventID::EVENT_LOAD_TO_CAREER_MAP_SCREEN, false);
    AllAnalyticsManager::RecordSagaMapClicked();
}

void DashboardUi::PlayerStatsVisual() {
    OpenOnTop(Screen::PlayerStatsVisual);
}

void DashboardUi::QAQuestVisual() {
    OpenOnTop(Screen::QuestQAVisual);
}

}  // namespace brix

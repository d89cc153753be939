/*
 * Shows the outcome of a finished career match and plays the star animation before the player can
 * move on. On creation it copies the result, stars and coins into its own fields, and the header,
 * texts and animation then read those copies. A routine launches one tick per star, and the
 * continue button stays locked until the sequence has run out. Continuing unloads the match scene
 * and goes to the home screen.
 */
#include "game/match/screens/GameOverUi.h"

#include <fmt/core.h>

#include "engine/async/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/backend/progress/PlayerDataManager2.h"
#include "game/frame/audio/HalvAudioContainer.h"
#include "game/frame/loading/LoadingScreenUi.h"
#include "game/frame/scenes/PersistentSceneManager.h"
#include "game/frame/screens/ScreenManager.h"
#include "game/match/cycle/GameOverTracker.h"
#include "game/match/cycle/ScoreTracker.h"
#include "game/match/screens/LevelGoals.h"
#include "game/services/analytics/AllAnalyticsManager.h"

namespace brix {
namespace {

constexpr float kFirstStarDelay = 0.15F;
constexpr int kLastStar = LevelStats::kMaxStars - 1;

// Full overs drop the ball part: 3 overs and 0 balls of 5 gives "3(5)", while 3 overs and 2 balls
// gives "3.2(5)".
std::string OversText() {
    const int overs = ScoreTracker::GetOversCompleted();
    const int balls = ScoreTracker::GetBallsCompletedInCurrentOver();
    if (balls == 0) return fmt::format("{}({})", overs, ScoreTracker::maxOvers);
    return fmt::format("{}.{}({})", overs, balls, ScoreTracker::maxOvers);
}

}  // namespace

// SetDataForUi must come first, since SetAppearance, ShowLevelGoals and the star routine read the
// result, star count and coins that it stores.
void GameOverUi::OnCreate() {
    continueButton->interactable = false;
    SetDataForUi();
    SetAppearance();
    ShowLevelGoals(objectives, rewardsTexts, starCount);
    StartRoutine(WaitAndStartStarAnimation());
    AllAnalyticsManager::RecordMatchResultPopup("trigger");
}

void GameOverUi::SetDataForUi() {
    const auto progress = PlayerDataManager2::Instance();
    const int level = GlobalVariables::CurrentSelectedLevelIndex;
    _gameResult = GameOverTracker::gameResult;
    // The selected level must be a valid index here, because at() throws on one that is out of
    // range.
    starCount = progress->playerData.levelStats.at(level).GetStarsAchieved();
    coinReward = HasWon() ? progress->GetLevelRewardData(level).GetRewardTokens(starCount) : 0;

    oversCompleted->text = OversText();
    target->text = std::to_string(progress->GetLevelData(level).star1_matchObjectiveValue);
    currentScore->text = fmt::format("{}/{}", ScoreTracker::interimTeamRuns, ScoreTracker::interimTeamWickets);
    matchObjective->text = HasWon() ? "You have WON" : "You have LOST";
}

void GameOverUi::SetAppearance() {
    for (const auto& star : stars) star->SetActive(false);
    headerText->text = HasWon() ? "VICTORY" : "DEFEAT";
    headerBgHolder->sprite = HasWon() ? winBg : lossBg;
    if (rewardText) rewardText->text = std::to_string(coinReward);
}

Routine GameOverUi::WaitAndStartStarAnimation() {
    co_await Seconds(kFirstStarDelay);
    for (int star = 0; star < starCount; ++star) {
        FlyTickToStar(star);
        // With a full set of stars the button is left to the last tick's landing, so it cannot
        // unlock while that tick is still flying. With fewer stars, or none, the loop runs out and
        // the line after it unlocks the button.
        if (star == kLastStar) co_return;
        co_await Seconds(waitBetweenStars);
    }
    continueButton->interactable = true;
}

// Ticks can overlap when the flight takes longer than the wait between stars, so each completion
// handler captures its own star index. The tick is hidden as its star appears.
void GameOverUi::FlyTickToStar(int star) {
    GameObject& tick = *objectiveTicks.at(star);
    tick.SetActive(true);
    Tweens::Move(tick, starPosition.at(star)->Position(), starTravelDuration)
        .OnComplete({this, [this, star] {
                         objectiveTicks[star]->SetActive(false);
                         stars.at(star)->SetActive(true);
                         if (star == kLastStar) continueButton->interactable = true;
                     }});
}

void GameOverUi::OnClickContinueToMainMenu() {
    // Locked at once, so that a second press cannot record the coins or unload the scene again.
    continueButton->interactable = false;
    AllAnalyticsManager::RecordMatchResultPopup("next");
    AllAnalyticsManager::RecordSourceCoinsEconomyEvent("match", coinReward);
    Sounds::Stop(HasWon() ? HalvAudioClip::AUDIO_CLIP_VICTORY : HalvAudioClip::AUDIO_CLIP_DEFEAT);
    LoadingScreenUi::Instance->ShowLoadingScreen(kCricketSimScene);
    PersistentSceneManager::Instance->UnloadScene(kCricketSimScene);
    ScreenManager::Instance->ChangeScreen(Screen::Home, ScreenType::Replace, false);
}

void GameOverUi::OnClickRetry() {
    AllAnalyticsManager::RecordMatchResultPopup("retry");
}

}  // namespace brix

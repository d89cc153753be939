/*
 * Keeps the match scoreboard in step with ScoreTracker: scores, target, ball markers, bowler and
 * the delivery clock. Events drive it. When both sides are ready the clock is reset and the board
 * redrawn, and the check before an innings change records the last ball's outcome and marks it.
 * Career boards and two-player boards share the code but fill different labels. UpdateTimer
 * advances the clock and reports when the bowling player has run out of time.
 */
#include "game/match/hud/ScoreboardDisplay.h"

#include <fmt/core.h>

#include <utility>

#include "engine/async/Waits.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/backend/model/HalvServerDataCache.h"
#include "game/delivery/bowler/DifficultyManager.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/state/BowlerDataType.h"
#include "game/frame/state/GlobalVariables.h"
#include "game/match/cycle/ScoreTracker.h"
#include "game/match/hud/OutcomeText.h"

namespace brix {
namespace {

// Leaves the last ball of an over on show for a moment before the markers are wiped.
constexpr float kFinishedOverShownSeconds = 0.2F;

const char* BowlerName(int kind) {
    switch (static_cast<BowlerDataType>(kind)) {
        case BowlerDataType::LegSpin: return "Leg Spinner";
        case BowlerDataType::OffSpin: return "Off Spinner";
        default: return "Fast Bowler";
    }
}

// The batsman on strike carries an asterisk: 12 runs read "12*" on strike and "12" off it.
std::string BatsmanScore(int runs, bool isOnStrike) {
    return fmt::format("{}{}", runs, isOnStrike ? "*" : "");
}

/// The two sides of the top bar mirror each other.
void MoveAcross(GameObject& block, GameObject& holder) {
    // Returning here keeps a block that is already on its side from being mirrored a second time.
    if (block.Parent() == &holder) return;
    // Read before the change of parent, then applied with x negated: a block at x = 120 in one
    // holder sits at x = -120 in the other.
    const Vector3 position = block.LocalPosition();
    block.SetParent(&holder);
    block.SetAsLastSibling();
    block.SetLocalPosition(position.WithX(-position.x));
}

}  // namespace

// The markers are filled from the tracker's history, so a board created in the middle of an over
// shows the balls already bowled.
void ScoreboardDisplay::OnCreate() {
    ShowDefaults();
    ResetTimer();
    for (int slot = 0; slot < ScoreTracker::ballsPerOver; ++slot)
        MarkBall(slot, ScoreTracker::runsPerBallHistory[slot]);
    currentInterimLastBallOutcome = ScoreTracker::interimLastBallOutcome;
}

void ScoreboardDisplay::ShowDefaults() {
    runsNeeded->text = ballsLeft->text = "0";
    bowlerType->text = "Bowler";
    if (IsCareerBoard()) {
        currentScore->text = "0/0 (0.0)";
        currentRunRate->text = "Balls Faced: 0";
        youRuns->text = player2Runs->text = "0";
    } else {
        currentRunRate->text = "Runs 0-0";
        localPlayerTextReferences.nameText->text = "You";
        opponentPlayerTextReferences.nameText->text = HalvServerDataCache::Insatnce->matchMakingInfo.opponentName;
    }
}

void ScoreboardDisplay::OnEnable() {
    Listen(this, EventID::EVENT_BOTH_READY_DELIVERY, &ScoreboardDisplay::Callback_Both_Ready_Delivery);
    Listen(this, EventID::EVENT_ON_BOWLING_INPUT_RECIEVED_FROM_OPPONENT,
           &ScoreboardDisplay::Callback_Bowling_Input_Received);
    Listen(this, EventID::EVENT_PRE_INNINGS_CHANGE_CHECK, &ScoreboardDisplay::Callback_Pre_Innings_Change_Check);
    // The clock runs once the overlay has gone, unless the bowler's input arrived while it was
    // still up.
    Listen(this, EventID::EVENT_TRANSITION_SCREEN_DISABLE, [this] { canRunTimer = !receivedInput; });
    Listen(this, EventID::EVENT_END_OF_OVER, &ScoreboardDisplay::Callback_End_Of_Over);
    // A popup may have changed the score, as a saved wicket does.
    if (std::exchange(shouldUpdateScore, true) && IsCareerBoard()) UpdateScoreTexts();
}

void ScoreboardDisplay::Callback_Both_Ready_Delivery() {
    // Must come before the clock is allowed to run, or this delivery would inherit the time used
    // by the last.
    ResetTimer();
    receivedInput = false;
    // Before later balls the transition overlay still covers the pitch; the clock starts when it has gone.
    canRunTimer = std::exchange(isFirstDelivery, false);
    // A board without both turn labels has no sides to swap, so both holders are left alone.
    if (localPlayerTextReferences.turnText && opponentPlayerTextReferences.turnText) {
        UpdateTopHolders();
        UpdateBottomHolder();
    }
    StartRoutine(UpdateScoreWithDelay(true));
}

void ScoreboardDisplay::Callback_Bowling_Input_Received() {
    // Remembered as well as stopping the clock, so that the overlay's closing does not start it
    // again.
    receivedInput = true;
    canRunTimer = false;
}

void ScoreboardDisplay::Callback_Pre_Innings_Change_Check() {
    // Copied here because the redraw at the start of the next delivery marks the same slot again,
    // and does so from this copy.
    currentInterimLastBallOutcome = ScoreTracker::interimLastBallOutcome;
    StartRoutine(UpdateScoreWithDelay(false));
}

void ScoreboardDisplay::Callback_End_Of_Over() {
    // The bowling tutorial keeps its markers when an over ends.
    if (IsCareerBoard() && GlobalVariables::CurrentSelectedLevelIndex != GlobalVariables::kBowlingTutorialLevelIndex) {
        ClearMarkers();
    }
}

// Redraws the scores, then marks the latest ball or clears a finished over. The flag tells apart
// the two meanings of a count of zero: after a ball it means the over has just been completed, and
// at the start of a delivery it means a new one is about to begin.
Routine ScoreboardDisplay::UpdateScoreWithDelay(bool isUpdateAtStartOfDelivery) {
    UpdateScoreTexts();
    // The two kinds of match keep the current bowler in different places.
    bowlerType->text = BowlerName(IsCareerBoard() ? DifficultyManager::bowlerType : GlobalVariables::GlobalBowlerType);

    const int ballsInOver = ScoreTracker::GetBallsCompletedInCurrentOver();
    if (ballsInOver > 0 || !isUpdateAtStartOfDelivery) {
        // Slots count from 0, so three balls completed marks slot 2. Zero completed stands for a
        // full over here and marks the last slot.
        MarkBall((ballsInOver > 0 ? ballsInOver : ScoreTracker::ballsPerOver) - 1, currentInterimLastBallOutcome);
        co_return;
    }
    co_await Seconds(kFinishedOverShownSeconds);
    // Checked again because a ball may have been completed during the wait, and clearing would
    // then wipe its marker.
    if (ScoreTracker::GetBallsCompletedInCurrentOver() == 0) ClearMarkers();
}

void ScoreboardDisplay::UpdateScoreTexts() {
    const int runs = ScoreTracker::interimTeamRuns;
    const int wickets = ScoreTracker::interimTeamWickets;
    if (IsCareerBoard()) {
        // 45 runs for 2 wickets after 6 overs and 3 balls reads "45/2 (6.3)"; the part after the
        // point counts balls and is not a decimal fraction.
        currentScore->text = fmt::format("{}/{} ({}.{})", runs, wickets, ScoreTracker::GetOversCompleted(),
                                         ScoreTracker::GetBallsCompletedInCurrentOver());
        currentRunRate->text = fmt::format("Balls Faced: {}", ScoreTracker::totalBallsFaced);
        youRuns->text = BatsmanScore(ScoreTracker::runs_Player1, ScoreTracker::isPlayer1OnStrike);
        player2Runs->text = BatsmanScore(ScoreTracker::runs_Player2, !ScoreTracker::isPlayer1OnStrike);
    } else {
        currentRunRate->text = fmt::format("Runs {} - {}", runs, wickets);
    }
    runsNeeded->text = std::to_string(ScoreTracker::GetTargetLeft());
    ballsLeft->text = std::to_string(ScoreTracker::GetBallsLeft());
}

// Sets the text and both marker objects together, so that exactly one of the pair is active. `at`
// throws std::out_of_range for a slot that the board does not have.
void ScoreboardDisplay::MarkBall(int slot, int outcome) {
    const bool isBowled = outcome != ScoreTracker::kNotBowled;
    runsPerBall.at(slot)->text = OutcomeText(outcome);
    yetToBowlBalls.at(slot)->SetActive(!isBowled);
    bowledBalls.at(slot)->SetActive(isBowled);
}

void ScoreboardDisplay::ClearMarkers() {
    for (int slot = 0; slot < ScoreTracker::ballsPerOver; ++slot) MarkBall(slot, ScoreTracker::kNotBowled);
}

// The runs sit on the left while the local player bats and on the right while they bowl; the ball
// markers take the other side.
void ScoreboardDisplay::UpdateTopHolders() {
    const bool isBatting = GlobalVariables::IsLocalPlayerBatting;
    localPlayerTextReferences.turnText->text = isBatting ? "Batting" : "Bowling";
    opponentPlayerTextReferences.turnText->text = isBatting ? "Bowling" : "Batting";
    MoveAcross(*runsObject, isBatting ? *leftHolder : *rightHolder);
    MoveAcross(*ballsDeliveredContainer, isBatting ? *rightHolder : *leftHolder);
}

// The captions give the same two numbers their meaning: runs and balls left in the first innings,
// runs needed from balls left in a chase.
void ScoreboardDisplay::UpdateBottomHolder() {
    const bool isChase = ScoreTracker::IsSecondInning();
    bottomBG->sprite = GlobalVariables::IsLocalPlayerBatting ? localPlayerButtomSprite : opponentPlayerButtomSprite;
    targetNameText->text = isChase ? "NEED" : "RUNS";
    ballPreText->text = isChase ? "FROM" : "BALLS LEFT";
}

void ScoreboardDisplay::ResetTimer() {
    // Holds the time used so far, counting up from zero, despite its name.
    currentTimeRemaining = 0;
    if (timerBar) timerBar->fillAmount = 1;
}

// Adds one frame's time, so it is meant to run once a frame. The bar drains from 1 to 0: with a
// limit of 10 seconds, 2.5 seconds used leaves it at 0.75. The time-out is handled on the first
// call after the limit is reached.
void ScoreboardDisplay::UpdateTimer() {
    if (!timerBar || !canRunTimer) return;
    if (currentTimeRemaining < GlobalVariables::TimeTillDefaulDelivery) {
        currentTimeRemaining += Time::Delta();
        timerBar->fillAmount = math::Clamp01(1 - currentTimeRemaining / GlobalVariables::TimeTillDefaulDelivery);
        return;
    }
    currentTimeRemaining = 0;
    // Cleared before the event goes out, so one run of the clock raises it at most once.
    canRunTimer = false;
    // The delivery is the bowler's to make, so the batting player's board stops its clock and
    // raises nothing.
    if (!GlobalVariables::IsLocalPlayerBatting) HalvEventHandler::TriggerEvent(EventID::EVENT_ON_DELIVERY_TIME_ENDED);
}

}  // namespace brix

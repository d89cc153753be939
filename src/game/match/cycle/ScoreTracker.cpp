/*
 * Takes the score through each delivery: StartDelivery confirms the interim score and settles the
 * strike, then ScoreOutcome adds the ball to the interim score, counts it for analytics and lets
 * CheckForEnds pick the first ending that applies. In a two-player match TriggerInningsEnd turns
 * the first side's runs into the second side's target, while a career level takes its score and
 * target from the level data. The state is static, so OnCreate and OnDisable between them clear
 * what the last match left behind.
 */
#include "game/match/cycle/ScoreTracker.h"

#include <algorithm>

#include "game/backend/progress/PlayerDataManager2.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/state/BallOutcome.h"
#include "game/frame/state/GlobalVariables.h"
#include "game/meta/quests/QuestObjectiveId.h"
#include "game/services/analytics/AllAnalyticsManager.h"

namespace brix {
namespace {

// The count is also zero before the first ball, so this tells the end of an over only once a ball
// has been added. With six balls to an over, 12 balls give 12 - 2 * 6 = 0.
bool IsOverComplete() {
    return ScoreTracker::GetBallsCompletedInCurrentOver() == 0;
}

void RaiseEndOfOverIfComplete() {
    if (IsOverComplete()) HalvEventHandler::TriggerEvent(EventID::EVENT_END_OF_OVER);
}

// An innings opens with a last outcome of 0, and with no balls bowled that passes the second test.
// So the first StartDelivery of a career level that starts on a whole over turns isPlayer1OnStrike
// from false to true.
bool ChangesStrike(int lastOutcome) {
    if (lastOutcome == 1 || lastOutcome == 3) return true;
    return IsOverComplete() && lastOutcome % 2 == 0;
}

}  // namespace

void ScoreTracker::OnCreate() {
    currentInnings = 2;
    // A ball that was in play when the last match was forfeited may have written a scorecard after its result.
    CleanPlayerData();
    StartInnings();
}

void ScoreTracker::OnEnable() {
    Listen(this, EventID::EVENT_INNINGS_START, [] { StartInnings(); });
    // The HUD reads the striker at this event, and it opens before the match after the batting lesson.
    ListenFirst(this, EventID::EVENT_BOTH_READY_DELIVERY, [](const Payload& score) { StartDelivery(score); });
    Listen(this, EventID::EVENT_OUTCOME_UPDATE, [](const Payload& ball) { ScoreOutcome(ball["Outcome"].Get<int>()); });
    Listen(this, EventID::EVENT_END_OF_OVER, [] { runsPerBallHistory = kEmptyOver; });
}

// The scorecards and ball texts are kept here and cleared in OnCreate. The team's runs have to go
// now, because StartInnings does not reset them in a two-player match.
void ScoreTracker::OnDisable() {
    interimTeamRuns = 0;
    runsPerBallInningsHistory = kEmptyOver;
    totalBallsFacedLocalPlayer = totalBallsDelivered = 0;
    connection_Count = miss_Count = six_Count = four_Count = out_Count = 0;
    local_runs = opponent_runs = 0;
    joystickMovementDownTimer = 0;
    joystickMovementDownCount = 0;
}

// Without player data, two-player limits or a loaded level list, the limits already in force stay
// as they are.
void ScoreTracker::SetGameRules() {
    const auto playerData = PlayerDataManager2::Instance();
    if (!playerData) return;
    if (!GlobalVariables::GetIsSinglePlayer()) {
        if (const auto& limits = playerData->GetMultiplayerMatchData()) {
            maxWickets = limits->wickets;
            maxOvers = limits->maxOvers;
            interimTeamWickets = confirmedTeamWickets = 0;
        }
        return;
    }
    if (playerData->_levelDataHolder.levelData.empty()) return;
    const LevelDef& level = playerData->GetLevelData(GlobalVariables::CurrentSelectedLevelIndex);
    maxWickets = level.maxWickets;
    maxOvers = level.maxOvers;
    // Interim and confirmed values start out equal, so the first StartDelivery sees neither a
    // wicket nor runs. With six balls to an over, a level that begins after 3 overs and 2 balls
    // starts at 20 balls.
    interimTeamWickets = confirmedTeamWickets = level.wicketsLost;
    target = level.star1_matchObjectiveValue;
    interimTeamRuns = confirmedTeamRuns = level.currentScore;
    interimOverallBallsCompleted = confirmedOverallBallsCompleted =
        level.oversComplete * ballsPerOver + level.ballsComplete;
}

// Also runs at EVENT_INNINGS_START, so it can run twice before a ball is bowled. In a career level
// it puts the level's starting score back; in a two-player match it clears wickets and balls but
// leaves the team's runs alone.
void ScoreTracker::StartInnings() {
    SetGameRules();
    totalBallsFaced = 0;
    interimLastBallOutcome = 0;
    isPlayer1OnStrike = false;
    runs_Player1 = runs_Player2 = 0;
    runsPerBallHistory = kEmptyOver;
    if (!GlobalVariables::GetIsSinglePlayer()) interimOverallBallsCompleted = 0;
}

void ScoreTracker::StartDelivery(const Payload& batterScore) {
    isWicketOut = false;
    // While the opponent bats, the score in the payload replaces the one kept here, before
    // anything is confirmed from it.
    if (!batterScore.IsEmpty() && !GlobalVariables::IsLocalPlayerBatting) {
        interimTeamWickets = batterScore["interimTeamWickets"].Get<int>();
        interimTeamRuns = batterScore["interimTeamRuns"].Get<int>();
        interimOverallBallsCompleted = batterScore["interimOverallBallsCompleted"].Get<int>();
    }

    // The last ball is worked out from the differences, so this must come before the copies below.
    // Going from 20 to 24 runs gives 4. A wicket taken back by ReverseWicketLoss leaves both
    // differences at 0 and reads as no runs.
    const bool lostWicket = interimTeamWickets - confirmedTeamWickets == 1;
    confirmedLastBallOutcome = lostWicket ? kOutcomeWicket : interimTeamRuns - confirmedTeamRuns;
    confirmedTeamWickets = interimTeamWickets;
    confirmedTeamRuns = interimTeamRuns;
    confirmedOverallBallsCompleted = interimOverallBallsCompleted;

    if (ChangesStrike(interimLastBallOutcome)) isPlayer1OnStrike = !isPlayer1OnStrike;
    // A two-player side keeps all its runs in runs_Player2, whatever the strike rule says.
    if (!GlobalVariables::GetIsSinglePlayer()) isPlayer1OnStrike = false;
}

void ScoreTracker::ScoreOutcome(int outcome) {
    interimLastBallOutcome = outcome;
    ++totalBallsFaced;
    ++(GlobalVariables::IsLocalPlayerBatting ? totalBallsFacedLocalPlayer : totalBallsDelivered);

    if (outcome == kOutcomeWicket) {
        ++interimTeamWickets;
        if (!isPlayer1OnStrike) runs_Player2 = 0;
    } else {
        interimTeamRuns += outcome;
        (isPlayer1OnStrike ? runs_Player1 : runs_Player2) += outcome;
    }
    // Taken before the ball count goes up, so it is the index of this ball: 0 for the first of the
    // over, 5 for the sixth. After the increment the sixth would give 0 and overwrite the first.
    const int placeInOver = GetBallsCompletedInCurrentOver();
    runsPerBallHistory.at(placeInOver) = runsPerBallInningsHistory.at(placeInOver) = outcome;
    UpdateEachBallData(std::to_string(outcome));
    ++interimOverallBallsCompleted;

    CountForAnalytics(outcome);
    // Listeners still find this innings' score here, with the ball counted; CheckForEnds may reset
    // it.
    HalvEventHandler::TriggerEvent(EventID::EVENT_PRE_INNINGS_CHANGE_CHECK);
    CheckForEnds(outcome);
}

void ScoreTracker::CountForAnalytics(int outcome) {
    if (outcome != kOutcomeWicket) (GlobalVariables::IsLocalPlayerBatting ? local_runs : opponent_runs) += outcome;
    // Runs are counted for both sides, but the shots below only for the local batter or in a
    // career level.
    if (!GlobalVariables::IsLocalPlayerBatting && !GlobalVariables::GetIsSinglePlayer()) return;

    switch (outcome) {
        case kOutcomeDot: ++miss_Count; break;
        case 1:
        case 2:
        case 3: ++connection_Count; break;
        case kOutcomeFour:
        case kOutcomeSix:
            ++connection_Count;
            ++(outcome == kOutcomeFour ? four_Count : six_Count);
            break;
        case kOutcomeWicket:
            // A ball that hit the stumps was missed by the bat. Any other wicket is a catch, so it
            // counts as contact. The flag is cleared only after its last use below.
            ++(isWicketOut ? miss_Count : connection_Count);
            AllAnalyticsManager::UpdateInningsEndReason(isWicketOut ? InningsEndReason::bowled_out
                                                                    : InningsEndReason::caught_out);
            ++out_Count;
            break;
    }
    AllAnalyticsManager::UpdateMatchEndEventOutcome(outcome, isWicketOut);
    isWicketOut = false;
}

// The order of the tests matters. Reaching the target wins over running out of balls, and a wicket
// on the last ball ends a career level without EVENT_WICKET_LOST. The first innings of a
// two-player match skips the target, which is set only when that innings ends.
void ScoreTracker::CheckForEnds(int outcome) {
    const bool isCareer = GlobalVariables::GetIsSinglePlayer();
    const bool isWicket = outcome == kOutcomeWicket;

    if (interimTeamRuns >= target && (isCareer || IsSecondInning())) {
        if (!isCareer) AllAnalyticsManager::UpdateInningsEndReason(InningsEndReason::nil);
        TriggerInningsEnd();
    } else if (GetBallsLeft() == 0) {
        if (!isCareer) AllAnalyticsManager::UpdateInningsEndReason(InningsEndReason::out_of_balls);
        TriggerInningsEnd();
        if (!isCareer) HalvEventHandler::TriggerEvent(EventID::EVENT_END_OF_OVER);
    } else if (isCareer && isWicket && isPlayer1OnStrike) {
        // Before the wickets are counted, so that even the last one can be saved.
        HalvEventHandler::TriggerEvent(EventID::EVENT_WICKET_LOST, kPlayer1);
        RaiseEndOfOverIfComplete();
    } else if (interimTeamWickets >= maxWickets) {
        if (!isCareer && !GlobalVariables::IsLocalPlayerBatting)
            AllAnalyticsManager::UpdateInningsEndReason(InningsEndReason::nil, true);
        TriggerInningsEnd();
    } else if (isWicket && !isPlayer1OnStrike) {
        HalvEventHandler::TriggerEvent(EventID::EVENT_WICKET_LOST, kPlayer2);
        if (isCareer) RaiseEndOfOverIfComplete();
    } else {
        RaiseEndOfOverIfComplete();
    }
}

void ScoreTracker::TriggerInningsEnd() {
    // A career level has one innings, and the result screen still needs its score.
    if (!GlobalVariables::GetIsSinglePlayer()) {
        // The scorecard has to be written before the runs and wickets are reset. A first innings
        // of 45 sets a target of 46. After the second innings the runs stay, because GetGameResult
        // compares them with the target.
        --currentInnings;
        UpdatePostMatchScorecard();
        if (IsSecondInning()) {
            didLocalPlayerBatFirst = GlobalVariables::IsLocalPlayerBatting;
            target = interimTeamRuns + 1;
            interimTeamRuns = 0;
        }
        StartInnings();
    }
    // Raised last, so listeners already see the new innings number and target.
    HalvEventHandler::TriggerEvent(EventID::EVENT_END_OF_INNINGS);
}

bool ScoreTracker::IsBetweenInnings() {
    return IsSecondInning() && GlobalVariables::IsLocalPlayerBatting == didLocalPlayerBatFirst;
}

int ScoreTracker::GetTargetLeft() {
    if (!GlobalVariables::GetIsSinglePlayer() && currentInnings == 2) return interimTeamRuns;
    return std::max(0, target - interimTeamRuns);
}

int ScoreTracker::GetBallsLeft() {
    return std::max(0, maxOvers * ballsPerOver - interimOverallBallsCompleted);
}

// 15 runs from 9 balls give 15 * 6 / 9 = 10 an over. The early return keeps the first ball from
// dividing by zero.
float ScoreTracker::GetTeamCurrentRR() {
    if (interimOverallBallsCompleted == 0) return 0;
    return static_cast<float>(interimTeamRuns * ballsPerOver) / static_cast<float>(interimOverallBallsCompleted);
}

// With a target of 46, 45 runs are level with the first side and give a draw. Otherwise the local
// player wins if he chased and got there, or bowled and the chaser fell short. This needs
// IsLocalPlayerBatting to still hold the second innings' roles. A career level is judged on its
// current score whenever this is called.
GameResult ScoreTracker::GetGameResult() {
    if (!GlobalVariables::GetIsSinglePlayer() && !IsSecondInningComplete()) return GameResult::IN_PROGRESS;
    if (interimTeamRuns == target - 1) return GameResult::DRAW;
    const bool chaserWon = interimTeamRuns >= target;
    return chaserWon == GlobalVariables::IsLocalPlayerBatting ? GameResult::WIN : GameResult::LOSS;
}

void ScoreTracker::UpdatePostMatchScorecard() {
    Scorecard& scorecard = GlobalVariables::IsLocalPlayerBatting ? localPlayer : OpponentPlayer;
    scorecard = {{RUNS_KEY, interimTeamRuns}, {WICKETS_KEY, interimTeamWickets}};
}

void ScoreTracker::UpdateEachBallData(std::string text) {
    (GlobalVariables::IsLocalPlayerBatting ? localPlayerBowlData : opponentPlayerBowlData).push_back(std::move(text));
}

void ScoreTracker::ResetPlayerBowlData() {
    localPlayerBowlData.clear();
    opponentPlayerBowlData.clear();
}

void ScoreTracker::CleanPlayerData() {
    localPlayer.clear();
    OpponentPlayer.clear();
    ResetPlayerBowlData();
}

// Adds up to the first place not bowled yet, and a wicket adds nothing: 4, wicket, 1, not bowled
// gives 5.
void ScoreTracker::Trigger_Quest_End_Of_Innings() {
    int runs = 0;
    for (const int outcome : runsPerBallInningsHistory) {
        if (outcome == kNotBowled) break;
        if (outcome != kOutcomeWicket) runs += outcome;
    }
    const auto objective = GlobalVariables::IsLocalPlayerBatting ? QuestObjectiveId::SCORE_TOTAL_OF_RUN_IN_AN_OVER
                                                                 : QuestObjectiveId::CONCEDE_FEWER_THAN_RUNS_IN_AN_OVER;
    HalvEventHandler::TriggerEvent(EventID::EVENT_QUEST_END_OF_INNINGS,
                                   Payload::Of(QuestCallbackData{objective, runs}));
}

}  // namespace brix

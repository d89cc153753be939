/*
 * Sends balls to the scoring code as events and checks the strike, the totals, the change of
 * innings and the result. A ball is a call that both sides are ready, then an outcome; the
 * trackers on the match object react to them. Their results are read from static fields, so a case
 * begins with a fresh match from Start.
 */
#include "engine/scene/GameObject.h"
#include "game/backend/progress/PlayerDataManager2.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/state/BallOutcome.h"
#include "game/frame/state/GlobalVariables.h"
#include "game/match/cycle/GameCycleManagerBase.h"
#include "game/match/cycle/GameOverTracker.h"
#include "game/match/cycle/ScoreTracker.h"
#include "support/EngineTest.h"

namespace brix {
namespace {

constexpr int W = kOutcomeWicket;

// The two screen steps are left empty, so that a match runs on events alone and needs no screens.
class CycleWithoutScreens : public GameCycleManagerBase {
    void ShowUiScreenIfNeeded() override {}
    void HandleResumeGameplay() override {}
};

class Scoring : public EngineTest {
protected:
    Scoring() {
        auto& data = GameObject::Create("PlayerData").Add<PlayerDataManager2>();
        data.SetEnabled(false);
        // A multiplayer innings ends after 6 balls or 2 wickets. The career chase has an objective
        // of 99 and lasts 9 overs, which is 54 balls.
        data._MultiplayerMatchData = {.wickets = 2, .maxOvers = 1};
        data._levelDataHolder.levelData = {
            {.star1_matchObjectiveValue = 99, .maxOvers = 9, .oversComplete = 3, .currentScore = 40, .maxWickets = 10}};
    }

    void Start(GameMode mode, bool bats) {
        if (match) match->Destroy();
        // A frame passes before the next match is built. Mode and batting side are set before the
        // trackers are added.
        Step();
        GlobalVariables::SetGameMode(mode);
        GlobalVariables::IsLocalPlayerBatting = bats;
        match = GameObject::Create("Match");
        match->Add<CycleWithoutScreens>();
        match->Add<ScoreTracker>();
        match->Add<GameOverTracker>();
    }

    static void Bowl(const std::vector<int>& outcomes) {
        for (const int outcome : outcomes) {
            HalvEventHandler::TriggerEvent(EventID::EVENT_BOTH_READY_DELIVERY);
            HalvEventHandler::TriggerEvent(EventID::EVENT_OUTCOME_UPDATE, PayloadTable{{"Outcome", outcome}});
        }
    }

    Ref<GameObject> match;
};

TEST_F(Scoring, StrikeChangesOnOddRunsOrAtTheEndOfAnOverButNeverTwice) {
    // True means that player 1 is on strike. A 5 keeps the strike although it is odd. A 1 on the
    // sixth ball changes it once, not for the run and again for the over; a 1 on the fifth ball
    // and the end of the over change it twice.
    const std::pair<std::vector<int>, bool> cases[] = {
        {{}, true},
        {{1}, false},
        {{3, 4}, false},
        {{1, 1}, true},
        {{5}, true},
        {{0, 0, 0, 0, 0, 2}, false},
        {{0, 0, 0, 0, 0, 1}, false},
        {{0, 0, 0, 0, 1, W}, true},
    };
    for (const auto& [balls, isPlayerOnStrike] : cases) {
        Start(GameMode::SinglePlayer, true);
        Bowl(balls);
        HalvEventHandler::TriggerEvent(EventID::EVENT_BOTH_READY_DELIVERY);
        EXPECT_EQ(ScoreTracker::isPlayer1OnStrike, isPlayerOnStrike) << testing::PrintToString(balls);
    }
}

TEST_F(Scoring, ATieIsALossInTheCareer) {
    Start(GameMode::SinglePlayer, true);
    // The 4 makes 94 + 4 = 98 runs from 53 + 1 = 54 balls, the last of the 9 overs. One short of
    // the objective of 99 means level scores.
    ScoreTracker::interimTeamRuns = 94;
    ScoreTracker::interimOverallBallsCompleted = 53;
    Bowl({4});
    EXPECT_EQ(GameOverTracker::gameResult, GameResult::LOSS);
}

TEST_F(Scoring, TwoInningsGiveEachPhoneItsOwnResult) {
    using enum GameResult;
    // The totals are 36 against 4, then 4 against 1 + 4 = 5, then 2 against 1 + 1 = 2.
    const struct {
        std::vector<int> first, second;
        GameResult forFirstBatter, forChaser;
    } cases[] = {
        {{6, 6, 6, 6, 6, 6}, {4, W, W}, WIN, LOSS},
        {{4, W, W}, {1, 4}, LOSS, WIN},
        {{2, 0, 0, 0, W, W}, {0, 1, 0, W, 0, 1}, DRAW, DRAW},
    };
    for (const auto& [first, second, forFirstBatter, forChaser] : cases) {
        for (const bool batsFirst : {true, false}) {
            Start(GameMode::Multiplayer, batsFirst);
            Bowl(first);
            ASSERT_TRUE(ScoreTracker::IsSecondInning());
            ASSERT_EQ(GameOverTracker::gameResult, IN_PROGRESS);
            GlobalVariables::IsLocalPlayerBatting = !batsFirst;
            Bowl(second);
            EXPECT_EQ(GameOverTracker::gameResult, batsFirst ? forFirstBatter : forChaser);
            // Despite its name, the list has one entry for each ball of the innings in which the
            // local player batted.
            EXPECT_EQ(ScoreTracker::localPlayerBowlData.size(), (batsFirst ? first : second).size());
        }
    }
}

TEST_F(Scoring, TheBowlingPhoneTakesTheBattersScoreAndForgetsTheStumps) {
    Start(GameMode::Multiplayer, false);
    ScoreTracker::isWicketOut = true;
    Bowl({W});
    // The score sent with the next call replaces the local one: the wicket is taken back, and 9 +
    // 2 makes 11.
    const PayloadTable score{{"interimTeamWickets", 0}, {"interimTeamRuns", 9}, {"interimOverallBallsCompleted", 3}};
    HalvEventHandler::TriggerEvent(EventID::EVENT_BOTH_READY_DELIVERY, score);
    EXPECT_FALSE(ScoreTracker::isWicketOut);
    Bowl({2});
    EXPECT_EQ(ScoreTracker::interimTeamRuns, 11);
    EXPECT_EQ(ScoreTracker::interimTeamWickets, 0);
}

TEST_F(Scoring, AForcedEndWritesTheBattingSidesScorecardExceptBetweenTheInnings) {
    using Card = ScoreTracker::Scorecard;
    for (const bool hasSwapped : {false, true}) {
        Start(GameMode::Multiplayer, true);
        Bowl({6, W, W});
        if (hasSwapped) {
            GlobalVariables::IsLocalPlayerBatting = false;
            Bowl({2});
        }
        // The first forced result stands, and the second call must not change it.
        GameOverTracker::Instance->ForceEndGame(GameResult::WIN);
        GameOverTracker::Instance->ForceEndGame(GameResult::LOSS);
        EXPECT_EQ(GameOverTracker::gameResult, GameResult::WIN);
        EXPECT_EQ(ScoreTracker::localPlayer, (Card{{"R", 6}, {"W", 2}}));
        EXPECT_EQ(ScoreTracker::OpponentPlayer, (hasSwapped ? Card{{"R", 2}, {"W", 0}} : Card{}));
    }
}

}  // namespace
}  // namespace brix

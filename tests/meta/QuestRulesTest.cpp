/*
 * Feeds single balls and match results to the quest tracker and checks the counts of the player's
 * quests. Deal joins the backend's record with matching definitions, Innings sends balls as
 * events, and End merges what was gathered into the quests. The managers are real components found
 * through their static instances, so they must exist before any of these helpers is called.
 */
#include <gmock/gmock.h>

#include "engine/scene/GameObject.h"
#include "game/backend/model/HalvServerDataCache.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/state/GlobalVariables.h"
#include "game/match/cycle/ScoreTracker.h"
#include "game/meta/quests/QuestTest.h"
#include "game/meta/quests/QuestTracker.h"
#include "proto/quest.pb.h"
#include "support/EngineTest.h"

namespace brix {
namespace {

using enum QuestObjectiveId;
using ::testing::ElementsAre;

constexpr int kFast = 0;
constexpr int kSpin = 1;
// A ball on which a wicket falls; the other balls in these tests are given as their runs.
constexpr int kOut = 10;
// The tests' own mark for a slot that holds no quest, as a real count may be 0.
constexpr int kEmpty = -1;

// The default is a filler which the matches played here do not advance, so a test names just the
// slots it needs.
struct Slot {
    QuestObjectiveId objective = REFER_FRIENDS;
    int target = 99;
    int count = 0;
    bool collected = false;
};

class QuestRules : public EngineTest {
protected:
    QuestRules() {
        GameObject& managers = GameObject::Create("Managers");
        managers.Add<HalvServerDataCache>();
        managers.Add<QuestTest>();
        managers.Add<QuestTracker>();
        GlobalVariables::SetGameMode(GameMode::Multiplayer);
    }

    /// Makes these today's definitions, and returns the backend's record of them.
    static proto::PrototQuestInfo RecordOf(std::array<Slot, 4> slots) {
        proto::PrototQuestInfo record;
        proto::DailyQuest& daily = *record.mutable_dailyquest();
        daily.set_dailystarttime("100");
        daily.set_dailyendtime("200");
        record.mutable_weeklyquest()->set_weeklystarttime("100");
        record.mutable_weeklyquest()->set_weeklyendtime("900");
        record.mutable_weeklyquest()->add_questlistproto()->set_targetcount(2);
        DailyQuestData day;
        for (const Slot& slot : slots) {
            day.questData.push_back({.TargetCount = slot.target, .ObjectiveId = slot.objective});
            proto::QuestProto& quest = *daily.add_questlistproto();
            quest.set_targetcount(slot.target);
            quest.set_currentcount(slot.count);
            quest.set_isrewardcollected(slot.collected);
        }
        // The record leaves its set and day ids at 0, which select this one set and its one day.
        // Targets come from the same slots on both sides, so the two agree.
        QuestTest::Instance->questListSet = {{QuestDataSet{{day}}}};
        return record;
    }

    static QuestDataContainer& Quests() { return HalvServerDataCache::Insatnce->GetQuestDataContainer(); }
    static void Deal(std::array<Slot, 4> slots) { Quests().QuestSystemInit(RecordOf(slots)); }

    static std::vector<int> Counts() {
        std::vector<int> counts;
        for (const auto& quest : Quests().GetDailyQuestList()) counts.push_back(quest ? quest->CurrentCount : kEmpty);
        return counts;
    }

    static void Innings(bool batting, int bowlerType, const std::vector<int>& balls) {
        // Both globals are set before the balls are sent, because an event carries only the ball
        // and the tracker needs the side and the bowler too.
        GlobalVariables::IsLocalPlayerBatting = batting;
        GlobalVariables::GlobalBowlerType = bowlerType;
        for (const int ball : balls) HalvEventHandler::TriggerEvent(EventID::EVENT_QUEST_TRIGGER, ball);
    }

    static void End(GameResult result, int runs = 0, int opponentRuns = 0) {
        // The scores must be in place before the callback, which judges the quests about a whole
        // over by them.
        ScoreTracker::localPlayer = {{"R", runs}};
        ScoreTracker::OpponentPlayer = {{"R", opponentRuns}};
        QuestTracker::pInstance->GameEndCallback(result);
    }
};

TEST_F(QuestRules, CountsAnInnings) {
    // In the first case 4, 4, 1, 4 makes 13 runs and three fours, but the single limits the run to
    // two. In the third the 5 adds nothing, so four sixes make 24. In the fourth the wicket counts
    // as a dot ball, four in all, yet breaks the run at two.
    const struct {
        bool batting;
        int bowlerType;
        std::vector<int> balls;
        std::map<QuestObjectiveId, int> counts;
    } cases[] = {
        {true,
         kFast,
         {4, 4, 1, 4},
         {{HIT_FOURS, 3},
          {HIT_BOUNDARIES_FASTBOWLER, 3},
          {SCORE_TOTAL_OF_RUN_FASTBOWLER, 13},
          {HIT_FOURS_SPINNER, 0},
          {HIT_CONSECUTIVE_FOURS, 2},
          {HIT_CONSECUTIVE_FOURS_FASTBOWLER, 2},
          {HIT_CONSECUTIVE_BOUNDARIES, 2}}},
        {true,
         kSpin,
         {6, 4, 6},
         {{HIT_SIXES_SPINNER, 2},
          {HIT_CONSECUTIVE_SIXES, 1},
          {HIT_CONSECUTIVE_FOURS, 1},
          {HIT_CONSECUTIVE_BOUNDARIES, 3}}},
        {true, kSpin, {6, 5, 6, kOut, 6, 0, 6}, {{SCORE_TOTAL_OF_RUN, 24}, {HIT_CONSECUTIVE_SIXES_SPINNER, 2}}},
        {false,
         kSpin,
         {0, 0, kOut, 0},
         {{BOWL_DOT_BALLS_SPINNER, 4}, {TAKE_TOTAL_OF_WICKETS_SPINNER, 1}, {BOWL_CONSECUTIVE_DOT_BALLS, 2}}},
        {false, kFast, {0, 4, 0, 0, 0}, {{BOWL_CONSECUTIVE_DOT_BALLS_FASTBOWLER, 3}, {SCORE_TOTAL_OF_RUN, 0}}},
    };
    for (const auto& [batting, bowlerType, balls, counts] : cases) {
        // The cases share one tracker, so the counts of the previous innings are cleared first.
        QuestTracker::pInstance->InitQuestVariables();
        Innings(batting, bowlerType, balls);
        for (const auto& [objective, count] : counts) {
            EXPECT_EQ(QuestTracker::pInstance->questVariables[objective], count)
                << ToString(objective) << " after " << ::testing::PrintToString(balls);
        }
    }
}

TEST_F(QuestRules, TotalsAddUpOverMatchesButARunMustComeInOne) {
    Deal({{{SCORE_TOTAL_OF_RUN, 15}, {HIT_CONSECUTIVE_FOURS, 3}, {COMPLETE_MATCHES, 5}, {HIT_FOURS, 9, 1, true}}});
    Innings(true, kFast, {4, 4});
    End(GameResult::LOSS);
    // Two fours make 8 runs but no run of three, and a lost match still counts as completed.
    EXPECT_THAT(Counts(), ElementsAre(8, 0, 1, 1));

    Innings(true, kFast, {4});
    End(GameResult::ABANDON);
    // An abandoned match adds its 4 runs to the 8 but is not counted as completed.
    EXPECT_THAT(Counts(), ElementsAre(12, 0, 1, 1));

    Innings(true, kFast, {4, 4, 4});
    End(GameResult::DRAW);
    // 12 and 12 more would make 24, but the count stops at its target of 15. The collected quest
    // keeps its 1 throughout.
    EXPECT_THAT(Counts(), ElementsAre(15, 3, 2, 1));
}

TEST_F(QuestRules, TheWinStreakGoesOnFromTheRecordAndEndsWithADraw) {
    // Two wins are already on the record, so the next one makes three. The draw clears the streak
    // but not the total of wins.
    Deal({{{WIN_CONSECUTIVE_MATCHES, 4, 2}, {WIN_MATCHES, 4}}});
    End(GameResult::WIN);
    EXPECT_THAT(Counts(), ElementsAre(3, 1, 0, 0));
    End(GameResult::DRAW);
    EXPECT_THAT(Counts(), ElementsAre(0, 1, 0, 0));
}

TEST_F(QuestRules, AnOverIsJudgedOnItsTotalAndOnThePlayersOwnBowler) {
    const struct {
        std::vector<int> bowled;
        int runs;
        int conceded;
        // A quest that is met jumps to its target. Conceding 9 is fewer than 10, but 10 is not,
        // and 11 runs miss the 12. Without a ball bowled the general quest is met, while the one
        // for a spinner is not.
        std::vector<int> counts;
    } cases[] = {{{1}, 12, 9, {0, 10, 10, 12}}, {{1}, 11, 10, {0, 0, 0, 0}}, {{}, 0, 0, {0, 0, 10, 0}}};
    for (const auto& [bowled, runs, conceded, counts] : cases) {
        Deal({{{CONCEDE_FEWER_THAN_RUNS_IN_AN_OVER_FASTBOWLER, 10},
               {CONCEDE_FEWER_THAN_RUNS_IN_AN_OVER_SPINNER, 10},
               {CONCEDE_FEWER_THAN_RUNS_IN_AN_OVER, 10},
               {SCORE_TOTAL_OF_RUN_IN_AN_OVER, 12}}});
        Innings(false, kSpin, bowled);
        // Batting second sets the bowler type to the opponent's fast bowler, which must not
        // replace the player's own spinner.
        Innings(true, kFast, {1});
        End(GameResult::WIN, runs, conceded);
        EXPECT_EQ(Counts(), counts) << runs << " against " << conceded;
    }
}

TEST_F(QuestRules, CareerBallsCountForNothing) {
    Deal({{{HIT_SIXES}}});
    GlobalVariables::SetGameMode(GameMode::SinglePlayer);
    Innings(true, kFast, {6});
    // The mode is put back before the match ends, so only the mode in which the ball was played
    // can keep the count at 0.
    GlobalVariables::SetGameMode(GameMode::Multiplayer);
    End(GameResult::WIN);
    EXPECT_EQ(Counts()[0], 0);
}

TEST_F(QuestRules, ADamagedRecordLeavesSlotsEmptyAndTheMergeSkipsThem) {
    const struct {
        void (*damage)(proto::DailyQuest&);
        std::vector<int> counts;
    } cases[] = {
        {[](proto::DailyQuest& day) { day.set_setid(1); }, std::vector(4, kEmpty)},
        {[](proto::DailyQuest& day) { day.set_dayid(-1); }, std::vector(4, kEmpty)},
        {[](proto::DailyQuest& day) { day.set_dailyendtime("soon"); }, std::vector(4, kEmpty)},
        {[](proto::DailyQuest& day) { day.mutable_questlistproto()->DeleteSubrange(1, 3); },
         {1, kEmpty, kEmpty, kEmpty}},
    };
    for (const auto& [damage, counts] : cases) {
        // A win with 6 runs would advance each of the three named quests, so the merge really does
        // meet the slots that the damage has emptied.
        auto record = RecordOf({{{COMPLETE_MATCHES}, {WIN_CONSECUTIVE_MATCHES}, {SCORE_TOTAL_OF_RUN_IN_AN_OVER, 1}}});
        damage(*record.mutable_dailyquest());
        Quests().QuestSystemInit(record);
        End(GameResult::WIN, 6);
        EXPECT_EQ(Counts(), counts);
        // The definitions consist of days alone, so the weekly entry in the record has nothing to
        // go with.
        EXPECT_FALSE(Quests().GetWeeklyQuest());
    }
}

}  // namespace
}  // namespace brix

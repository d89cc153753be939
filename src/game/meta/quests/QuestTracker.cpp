/*
 * Turns ball outcomes, innings totals and the match result into counts per objective. Ball and
 * end-of-innings events meet in HandleQuestQuery_2, which spreads one event over a general
 * objective and its bowler variants. Totals and longest runs gather in questVariables, while
 * currentRuns holds the runs still going on. GameEndCallback posts the innings totals, adds the
 * result and merges last, because the merge into the daily quests clears both maps.
 */
#include "game/meta/quests/QuestTracker.h"

#include <fmt/core.h>

#include <algorithm>

#include "game/backend/model/HalvServerDataCache.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/state/BallOutcome.h"
#include "game/frame/state/BowlerDataType.h"
#include "game/frame/state/GlobalVariables.h"
#include "game/frame/util/HalvaneUtils.h"
#include "game/match/cycle/ScoreTracker.h"
#include "game/services/analytics/AllAnalyticsManager.h"

namespace brix {
namespace {

using enum QuestObjectiveId;
using Family = QuestTracker::Family;

// The order inside each family is any, fast, spin, as in the struct. Swapping two entries would
// credit the wrong kind of bowler.
constexpr Family kRuns{SCORE_TOTAL_OF_RUN, SCORE_TOTAL_OF_RUN_FASTBOWLER, SCORE_TOTAL_OF_RUN_SPINNER};
constexpr Family kBoundaries{HIT_BOUNDARIES, HIT_BOUNDARIES_FASTBOWLER, HIT_BOUNDARIES_SPINNER};
constexpr Family kFours{HIT_FOURS, HIT_FOURS_FASTBOWLER, HIT_FOURS_SPINNER};
constexpr Family kSixes{HIT_SIXES, HIT_SIXES_FASTBOWLER, HIT_SIXES_SPINNER};
constexpr Family kDots{BOWL_DOT_BALLS, BOWL_DOT_BALLS_FASTBOWLER, BOWL_DOT_BALLS_SPINNER};
constexpr Family kWickets{TAKE_TOTAL_OF_WICKETS, TAKE_TOTAL_OF_WICKETS_FASTBOWLER, TAKE_TOTAL_OF_WICKETS_SPINNER};
constexpr Family kTightOver{CONCEDE_FEWER_THAN_RUNS_IN_AN_OVER, CONCEDE_FEWER_THAN_RUNS_IN_AN_OVER_FASTBOWLER,
                            CONCEDE_FEWER_THAN_RUNS_IN_AN_OVER_SPINNER};
constexpr Family kFoursInARow{HIT_CONSECUTIVE_FOURS, HIT_CONSECUTIVE_FOURS_FASTBOWLER, HIT_CONSECUTIVE_FOURS_SPINNER};
constexpr Family kSixesInARow{HIT_CONSECUTIVE_SIXES, HIT_CONSECUTIVE_SIXES_FASTBOWLER, HIT_CONSECUTIVE_SIXES_SPINNER};
constexpr Family kDotsInARow{BOWL_CONSECUTIVE_DOT_BALLS, BOWL_CONSECUTIVE_DOT_BALLS_FASTBOWLER,
                             BOWL_CONSECUTIVE_DOT_BALLS_SPINNER};

constexpr int kMostRunsByRunning = 3;
// Rounded down by the integer division: a count of 4 would give 25, a count of 3 would give 33.
constexpr int kPercentPerQuest = 100 / QuestDataContainer::kDailyQuestCount;

// Tells FillDataContainer which counts are longest runs and so must not be added up over several
// matches. WIN_CONSECUTIVE_MATCHES is not among them, because its streak is kept in
// win_consecutive_matches.
bool IsConsecutive(QuestObjectiveId objective) {
    for (const Family& family : {kFoursInARow, kSixesInARow, kDotsInARow}) {
        if (objective == family.any || objective == family.fast || objective == family.spin) return true;
    }
    return objective == HIT_CONSECUTIVE_BOUNDARIES;
}

// An empty type equals neither kind, so it ends in nullopt like any type other than Fast and
// OffSpin. The callers then count for the general objective only.
std::optional<QuestObjectiveId> VariantFor(const Family& family, std::optional<int> bowlerType) {
    if (bowlerType == static_cast<int>(BowlerDataType::Fast)) return family.fast;
    if (bowlerType == static_cast<int>(BowlerDataType::OffSpin)) return family.spin;
    return std::nullopt;
}

QuestDataContainer& Quests() {
    return HalvServerDataCache::Insatnce->GetQuestDataContainer();
}

/// The quest that an objective's count goes to, unless it has been collected.
QuestDataContainer::Quest* OpenQuestFor(QuestObjectiveId objective) {
    // The slot is dereferenced below without a null check, which relies on FindSlot returning only
    // slots that hold a quest.
    const auto slot = Quests().FindSlot({objective});
    if (!slot) return nullptr;
    QuestDataContainer::Quest& quest = *Quests().GetDailyQuestList()[*slot];
    return quest.IsRewardCollected ? nullptr : &quest;
}

// A scorecard without a runs entry is posted as 0 runs.
void PostInningsTotal(QuestObjectiveId objective, const ScoreTracker::Scorecard& scorecard) {
    const auto runs = scorecard.find(ScoreTracker::RUNS_KEY);
    HalvEventHandler::TriggerEvent(
        EventID::EVENT_QUEST_END_OF_INNINGS,
        Payload::Of(QuestCallbackData{objective, runs == scorecard.end() ? 0 : runs->second}));
}

}  // namespace

// The first tracker keeps the role; a later one does not replace it while it exists.
void QuestTracker::OnCreate() {
    if (!pInstance) pInstance = this;
}

void QuestTracker::OnEnable() {
    Listen(this, EventID::EVENT_QUEST_TRIGGER, &QuestTracker::TriggerQuestOutcomeEvent);
    Listen(this, EventID::EVENT_QUEST_END_OF_INNINGS, &QuestTracker::EventQuestEndOfInnings);
}

void QuestTracker::TriggerQuestOutcomeEvent(const Payload& outcome) {
    if (GlobalVariables::GetIsSinglePlayer()) return;
    const int ball = outcome.Get<int>();
    if (!GlobalVariables::IsLocalPlayerBatting) {
        // Remembered on each ball the player bowls, since CountConcededTotal needs it when the
        // innings is judged.
        ownBowlerType = GlobalVariables::GlobalBowlerType;
        // A wicket is also a dot ball, and it must be sent first. It breaks the run of dots, and
        // the dot ball then starts a new one: dot, dot, wicket takes the run through 1, 2 and back
        // to 1. The other way round the run would end at 0.
        if (ball == kOutcomeWicket) HandleQuestQuery_2({TAKE_TOTAL_OF_WICKETS, 1});
        HandleQuestQuery_2({ball == kOutcomeDot || ball == kOutcomeWicket ? BOWL_DOT_BALLS : CONCEDE_RUNS, 1});
    } else if (ball == kOutcomeFour) {
        HandleQuestQuery_2({HIT_FOURS, 1});
    } else if (ball == kOutcomeSix) {
        HandleQuestQuery_2({HIT_SIXES, 1});
    } else if (ball == kOutcomeWicket) {
        // Zero runs leave the total alone, but the query still breaks the runs of fours, sixes and
        // boundaries.
        HandleQuestQuery_2({SCORE_TOTAL_OF_RUN, 0});
    } else if (ball >= kOutcomeDot && ball <= kMostRunsByRunning) {
        // Here the outcome value is itself the number of runs. Values outside this range change no
        // count and break no run.
        HandleQuestQuery_2({SCORE_TOTAL_OF_RUN, ball});
    }
}

// The mode is checked here because QuestEndOfOverEvent posts its totals in every mode.
void QuestTracker::EventQuestEndOfInnings(const Payload& data) {
    if (!GlobalVariables::GetIsSinglePlayer()) HandleQuestQuery_2(data.Get<QuestCallbackData>());
}

void QuestTracker::HandleQuestQuery_2(QuestCallbackData data) {
    const int bowlerType = GlobalVariables::GlobalBowlerType;
    switch (data.questObjectiveId) {
        case HIT_FOURS: return CountBoundary(kOutcomeFour, kFours, kFoursInARow, kSixesInARow);
        case HIT_SIXES: return CountBoundary(kOutcomeSix, kSixes, kSixesInARow, kFoursInARow);
        case SCORE_TOTAL_OF_RUN:
            Add(kRuns, data.count, bowlerType);
            // This run belongs to no family, so BreakRuns does not reach it.
            currentRuns.erase(HIT_CONSECUTIVE_BOUNDARIES);
            BreakRuns(kFoursInARow);
            return BreakRuns(kSixesInARow);
        case SCORE_TOTAL_OF_RUN_IN_AN_OVER: {
            // The target is added instead of the runs, so that one good over is worth the whole
            // quest. With a target of 12, 15 runs add 12, 12 runs add 12, and 11 add nothing.
            const int target = Quests().Get_Score_Total_Runs_In_Over_Quest();
            if (target == QuestDataContainer::kNoTarget || data.count < target) return;
            return QuestEventIncrement(SCORE_TOTAL_OF_RUN_IN_AN_OVER, target);
        }
        case BOWL_DOT_BALLS:
            Add(kDots, 1, bowlerType);
            if (!GlobalVariables::IsLocalPlayerBatting) ExtendRuns(kDotsInARow);
            return;
        case TAKE_TOTAL_OF_WICKETS: Add(kWickets, 1, bowlerType); return BreakRuns(kDotsInARow);
        case CONCEDE_RUNS: return BreakRuns(kDotsInARow);
        case CONCEDE_FEWER_THAN_RUNS_IN_AN_OVER: return CountConcededTotal(data.count);
        default: return;
    }
}

// One hit counts as a hit, as a boundary and as runs, so the outcome code passed in `runs` must
// equal the runs scored. A four and a six break each other's run but both extend the boundary run:
// after 4, 4, 6 the longest runs are two fours, one six and three boundaries.
void QuestTracker::CountBoundary(int runs, const Family& hits, const Family& run, const Family& brokenRun) {
    Add(hits, 1, GlobalVariables::GlobalBowlerType);
    Add(kBoundaries, 1, GlobalVariables::GlobalBowlerType);
    Add(kRuns, runs, GlobalVariables::GlobalBowlerType);
    ExtendRuns(run);
    BreakRuns(brokenRun);
    ExtendRun(HIT_CONSECUTIVE_BOUNDARIES);
}

// The limit itself is not good enough: with a target of 8, 7 runs count and 8 do not. As with runs
// scored in an over, the target is what gets added. If the player bowled no ball, ownBowlerType is
// empty and only the general objective counts.
void QuestTracker::CountConcededTotal(int runs) {
    const int target = Quests().Get_Concede_Feweer_Runs_Quest();
    if (target != QuestDataContainer::kNoTarget && runs < target) Add(kTightOver, target, ownBowlerType);
}

void QuestTracker::Add(const Family& family, int count, std::optional<int> bowlerType) {
    QuestEventIncrement(family.any, count);
    if (const auto variant = VariantFor(family, bowlerType)) QuestEventIncrement(*variant, count);
}

void QuestTracker::ExtendRuns(const Family& family) {
    const auto variant = VariantFor(family, GlobalVariables::GlobalBowlerType);
    if (variant && ExtendRun(*variant)) currentRuns.erase(*variant == family.fast ? family.spin : family.fast);
    ExtendRun(family.any);
}

/// True when the run has become the longest of the match.
bool QuestTracker::ExtendRun(QuestObjectiveId objective) {
    // A run grows by one ball at a time, so adding 1 at each new best keeps questVariables equal
    // to the longest run. With a best of 2, a new run passes 1 and 2 without effect and raises the
    // best to 3 on its third ball. Missing entries start at 0 in both maps.
    const bool isLongest = ++currentRuns[objective] > questVariables[objective];
    if (isLongest) QuestEventIncrement(objective, 1);
    return isLongest;
}

// Only the runs in progress are dropped; the longest ones stay in questVariables for the merge.
void QuestTracker::BreakRuns(const Family& family) {
    for (const auto objective : {family.any, family.fast, family.spin}) currentRuns.erase(objective);
}

void QuestTracker::QuestEndOfOverEvent() {
    // The opponent's runs are those the player conceded.
    PostInningsTotal(CONCEDE_FEWER_THAN_RUNS_IN_AN_OVER, ScoreTracker::OpponentPlayer);
    PostInningsTotal(SCORE_TOTAL_OF_RUN_IN_AN_OVER, ScoreTracker::localPlayer);
}

void QuestTracker::GameEndCallback(GameResult result) {
    QuestEndOfOverEvent();
    if (result == GameResult::WIN) {
        QuestEventIncrement(WIN_MATCHES, 1);
        // The saved streak is loaded before it is raised, so it carries on from the quest: a saved
        // 2 becomes 3. Without such a quest the member keeps its own value.
        InitIfWinConsecutiveMatches();
        ++win_consecutive_matches;
        QuestEventIncrement(COMPLETE_MATCHES, 1);
    } else if (result == GameResult::LOSS || result == GameResult::DRAW) {
        win_consecutive_matches = 0;
        QuestEventIncrement(COMPLETE_MATCHES, 1);
    }
    // Runs for every result, so even a match that is neither won, lost nor drawn hands over its
    // ball counts.
    FillDataContainer();
}

void QuestTracker::InitIfWinConsecutiveMatches() {
    for (int slot = 0; slot < QuestDataContainer::kDailyQuestCount; ++slot) {
        const auto& quest = Quests().GetDailyQuestList()[slot];
        if (quest && Quests().currentQuest.questData[slot].ObjectiveId == WIN_CONSECUTIVE_MATCHES) {
            win_consecutive_matches = quest->CurrentCount;
        }
    }
}

void QuestTracker::FillDataContainer() {
    // Counts whose objective has no open daily quest are dropped with the reset below.
    for (const auto& [objective, count] : questVariables) {
        auto* quest = OpenQuestFor(objective);
        if (!quest) continue;
        if (IsConsecutive(objective)) {
            HalvaneUtils::Log(
                fmt::format("QuestTracker FillDataContainer consecutive {}: {}", ToString(objective), count));
            // All or nothing: with a target of 4, a longest run of 3 leaves the quest as it was,
            // and a run of 5 sets it to 4.
            if (count >= quest->TargetCount) quest->CurrentCount = quest->TargetCount;
        } else {
            quest->IncCurrentCount(count);
        }
    }
    if (auto* streak = OpenQuestFor(WIN_CONSECUTIVE_MATCHES)) {
        // Assigned, not added, so a defeat puts an open quest back to 0. A streak of 5 with a
        // target of 3 is stored as 3.
        streak->CurrentCount = std::min(streak->TargetCount, win_consecutive_matches);
    }
    InitQuestVariables();
}

// Without this the next merge would add the same counts again. The win streak and completedQuest
// are kept, as they reach beyond one match.
void QuestTracker::InitQuestVariables() {
    questVariables.clear();
    currentRuns.clear();
    ownBowlerType.reset();
}

void QuestTracker::TriggerAnalytics(QuestObjectiveId objective, int difficultyLevel, int trophies) const {
    // The percentage covers the quests already in completedQuest, so IncreamentCompletedQuest has
    // to come first if this one is to be included.
    AllAnalyticsManager::CollectDailyQuest(GetAnalyticsQuestId(objective, difficultyLevel),
                                           completedQuest * kPercentPerQuest, trophies);
}

// Levels 0, 1 and 2 give "e", "m" and "h"; any other level gives an empty code, which leaves the
// bare prefix as the id.
std::string QuestTracker::GetDifficultyCode(int difficultyLevel) {
    constexpr const char* kCodes[] = {"e", "m", "h"};
    return difficultyLevel >= 0 && difficultyLevel < std::ssize(kCodes) ? kCodes[difficultyLevel] : "";
}

// HIT_SIXES at level 1 gives "q7_m".
std::string QuestTracker::GetAnalyticsQuestId(QuestObjectiveId objective, int difficultyLevel) {
    return QuestDataContainer::GetAnalyticsQuestString(static_cast<int>(objective)) +
           GetDifficultyCode(difficultyLevel);
}

}  // namespace brix

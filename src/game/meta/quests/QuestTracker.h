#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "game/frame/state/GameResult.h"
#include "game/meta/quests/QuestObjectiveId.h"

namespace brix {

class Payload;

/// Counts what the player does in a two-player match, and adds it to his daily quests when the match is over.
class QuestTracker final : public Component {
public:
    static inline Ref<QuestTracker> pInstance;

    /// This match's count of each objective that has been touched. For a "consecutive" one it is the longest run.
    std::map<QuestObjectiveId, int> questVariables;
    /// Daily quests collected today.
    int completedQuest = 0;
    int win_consecutive_matches = 0;

    void TriggerQuestOutcomeEvent(const Payload& outcome);
    void EventQuestEndOfInnings(const Payload& data);
    void HandleQuestQuery_2(QuestCallbackData data);
    void QuestEventIncrement(QuestObjectiveId id, int count) { questVariables[id] += count; }
    /// Posts both innings' totals, for the objectives that are judged on a whole over.
    static void QuestEndOfOverEvent();
    void GameEndCallback(GameResult result);
    void InitIfWinConsecutiveMatches();
    /// Merges the counts into the daily quests, and starts afresh.
    void FillDataContainer();
    void InitQuestVariables();

    /// Reports a daily quest as collected.
    void TriggerAnalytics(QuestObjectiveId objective, int difficultyLevel, int trophies) const;
    void IncreamentCompletedQuest() { ++completedQuest; }
    void ResetCompletedQuestProgress() { completedQuest = 0; }
    static std::string GetDifficultyCode(int difficultyLevel);
    static std::string GetAnalyticsQuestId(QuestObjectiveId objective, int difficultyLevel);

    /// An objective, and its two variants that count only with one kind of bowler.
    struct Family {
        QuestObjectiveId any;
        QuestObjectiveId fast;
        QuestObjectiveId spin;
    };

private:
    void OnCreate() override;
    void OnEnable() override;

    void CountBoundary(int runs, const Family& hits, const Family& run, const Family& brokenRun);
    void CountConcededTotal(int runs);
    void Add(const Family& family, int count, std::optional<int> bowlerType);
    void ExtendRuns(const Family& family);
    bool ExtendRun(QuestObjectiveId objective);
    void BreakRuns(const Family& family);

    /// The length of the unbroken run that each "consecutive" objective is on.
    std::map<QuestObjectiveId, int> currentRuns;
    /// The kind that the player himself bowled with. At the end of the match the global one may be his opponent's.
    std::optional<int> ownBowlerType;
};

}  // namespace brix

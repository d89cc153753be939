#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Action.h"
#include "game/meta/quests/QuestData.h"

namespace brix {

namespace proto {
class PrototQuestInfo;
}

/// The player's four daily quests and the weekly one: today's definitions joined with the backend's record of his
/// progress. A record that cannot be read leaves slots empty, and every reader skips those.
class QuestDataContainer {
public:
    static constexpr int kDailyQuestCount = 4;
    static constexpr int kNoTarget = -1;

    struct Quest {
        int QuestNumber = 0;
        int TargetCount = 0;
        int CurrentCount = 0;
        bool IsRewardCollected = false;

        /// Never past the target.
        void IncCurrentCount(int count);
        float getProgress() const;
        bool IsCollectable() const { return CurrentCount == TargetCount; }
    };

    /// Times are Unix seconds.
    struct DailyQuest {
        std::int64_t DailyQuestStartTime = 0;
        std::int64_t DailyQuestEndTime = 0;
        int SetId = 0;
        int DayId = 0;
        /// A slot that is filled has its definition at the same place in `currentQuest`.
        std::array<std::optional<Quest>, kDailyQuestCount> QuestList;
        int Streak = 0;  ///< Multiplies the daily rewards.
    };

    struct WeeklyQuest {
        std::int64_t WeeklyQuestStartTime = 0;
        std::int64_t WeeklyQuestEndTime = 0;
        std::array<std::optional<Quest>, 1> QuestList;
    };

    struct QuestInfoContainer {
        WeeklyQuest weeklyQuest;
        DailyQuest dailyQuest;
    };

    QuestInfoContainer questInfo;
    DailyQuestData currentQuest;
    int lastTimePlayedDailyStreak = 0;

    /// Builds the whole model anew.
    void QuestSystemInit(const proto::PrototQuestInfo& record);

    QuestInfoContainer& GetQuestInfoContainer() { return questInfo; }
    const DailyQuestData& GetCurrentQuestList() const { return currentQuest; }
    int GetLastTimePlayedDailyStreak() const { return lastTimePlayedDailyStreak; }
    /// The record that the model was built from.
    proto::PrototQuestInfo& GetProtoQuest();
    auto& GetDailyQuestList() { return questInfo.dailyQuest.QuestList; }
    std::optional<Quest>& GetWeeklyQuest() { return questInfo.weeklyQuest.QuestList[0]; }

    /// The first filled slot that asks for one of the objectives.
    std::optional<int> FindSlot(std::initializer_list<QuestObjectiveId> objectives) const;
    /// Whether a daily or the weekly quest has reached its target and is still uncollected.
    bool HasRewardWaiting() const;

    void UpdateQuestClaimWeeklyQuest(bool collected = true);
    void changeIsRewardCollectedOf(int questNumber, bool toFlag);
    /// Advances the first quest with that objective, and tells `handler` its progress and slot.
    void VerifyQuestCallback(QuestObjectiveId objective, int increment, const Action<float, int>& handler);

    // The definition's target, or kNoTarget when today has no such quest.
    int Get_Concede_Feweer_Runs_Quest() const;
    int Get_Score_Total_Runs_In_Over_Quest() const;

    /// "[ ]" stands for the target.
    static std::string GetQuestObjectiveDescription(int id);
    static std::string GetQuestObjectiveTitle(int id);
    static std::string GetAnalyticsQuestString(int id);

private:
    void FillDailyBlock(const proto::PrototQuestInfo& record);
    void FillWeeklyBlock(const proto::PrototQuestInfo& record);
    int DefinitionTarget(std::initializer_list<QuestObjectiveId> objectives) const;

    std::shared_ptr<proto::PrototQuestInfo> PrototQuest;
};

}  // namespace brix

#pragma once

#include <vector>

#include "game/meta/quests/QuestObjectiveId.h"

namespace brix {

enum class QuestType { NONE = 0, BAT, BOWL, MISC };

/// The definition of one daily quest. The player's progress in it comes from the backend.
struct QuestData {
    int difficultyLevel = 0;  ///< 0 to 2.
    int questNumber = 0;
    brix::QuestType QuestType = brix::QuestType::NONE;
    int RewardPoints = 0;  ///< Trophies, before the streak multiplies them.
    int TargetCount = 0;
    QuestObjectiveId ObjectiveId = QuestObjectiveId::NONE;
};

/// One day's quests, in slot order.
struct DailyQuestData {
    std::vector<QuestData> questData;
};

struct QuestDataSet {
    std::vector<DailyQuestData> dailyQuestData;
};

struct QuestListSet {
    std::vector<QuestDataSet> questDataSet;
};

}  // namespace brix

/*
 * Turns quests.json into a QuestListSet and puts it on the scene's Quests object, next to the
 * tracker. The reading follows the nesting of the file: sets hold days, and days hold quests.
 */
#include "content/scenes/QuestManagers.h"

#include "engine/core/Json.h"
#include "engine/scene/GameObject.h"
#include "game/meta/quests/QuestTest.h"
#include "game/meta/quests/QuestTracker.h"

namespace brix {
namespace {

QuestData ReadQuest(const Json& row) {
    const auto objective = static_cast<QuestObjectiveId>(row["ObjectiveId"].Int());
    // The cast accepts any number, so an id without an objective shows only by its empty name.
    // Failing on the field itself ties the error to that field.
    if (ToString(objective).empty()) row["ObjectiveId"].Fail("names no objective");
    return {.difficultyLevel = row["difficultyLevel"].Int(),
            .questNumber = row["questNumber"].Int(),
            .QuestType = static_cast<QuestType>(row["QuestType"].Int()),
            .RewardPoints = row["RewardPoints"].Int(),
            .TargetCount = row["TargetCount"].Int(),
            .ObjectiveId = objective};
}

QuestListSet ReadQuestTable() {
    QuestListSet table;
    for (const Json& setRow : Json::LoadAsset("quests.json")["questDataSet"].Items()) {
        QuestDataSet& set = table.questDataSet.emplace_back();
        for (const Json& dayRow : setRow["dailyQuestData"].Items()) {
            DailyQuestData& day = set.dailyQuestData.emplace_back();
            for (const Json& row : dayRow["questData"].Items()) day.questData.push_back(ReadQuest(row));
        }
    }
    return table;
}

}  // namespace

void AddQuestManagers() {
    GameObject& quests = GameObject::Create("Quests");
    // The right side of an assignment is evaluated first, so the table is read before QuestTest is
    // even added.
    quests.Add<QuestTest>().questListSet = ReadQuestTable();
    quests.Add<QuestTracker>();
}

}  // namespace brix

/*
 * Joins today's quest definitions with a copy of the backend's record, then answers questions
 * about progress, targets and rewards from that model. QuestSystemInit picks the definitions by
 * set and day, then fills the daily slots and after them the weekly one. The rest relies on a
 * filled daily slot having its definition at the same index, so the slot is tested before the
 * definition is read. Progress and collected flags change in questInfo, not in the stored record.
 */
#include "game/meta/quests/QuestDataContainer.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "game/frame/util/HalvaneUtils.h"
#include "game/frame/util/Plausible.h"
#include "game/frame/util/StringExtensions.h"
#include "game/meta/quests/QuestTest.h"
#include "proto/quest.pb.h"

namespace brix {
namespace {

using Quest = QuestDataContainer::Quest;

// Set and day count from 0. The result points into QuestTest's own lists, so the caller copies it
// at once.
const DailyQuestData* FindDefinitions(int setId, int dayId) {
    if (!QuestTest::Instance) return nullptr;
    const auto& sets = QuestTest::Instance->questListSet.questDataSet;
    if (setId < 0 || setId >= std::ssize(sets)) return nullptr;
    const auto& days = sets[setId].dailyQuestData;
    return dayId < 0 || dayId >= std::ssize(days) ? nullptr : &days[dayId];
}

// Times outside 32 bits are refused: 2147483647 passes, 2147483648 throws. The exception is a
// logic_error, which QuestSystemInit catches.
std::int64_t ParseTime(const std::string& text) {
    const std::int64_t time = StringExtensions::ParseLong(text);
    if (!std::in_range<std::int32_t>(time)) throw std::out_of_range("the time " + text + " is out of range");
    return time;
}

Quest ReadQuest(const google::protobuf::RepeatedPtrField<proto::QuestProto>& list, int index) {
    if (index >= list.size()) throw std::out_of_range("the record has too few quests");
    const proto::QuestProto& entry = list[index];
    return {entry.questnumber(), Plausible(entry.targetcount()), Plausible(entry.currentcount()),
            entry.isrewardcollected()};
}

}  // namespace

// 9 of 10 plus 4 gives 10. A count that the record already puts past the target is left alone,
// where the minimum by itself would lower it.
void Quest::IncCurrentCount(int count) {
    if (CurrentCount < TargetCount) CurrentCount = std::min(TargetCount, CurrentCount + count);
}

// 3 of 4 gives 0.75. A target of 0 counts as done, which also avoids dividing by zero.
float Quest::getProgress() const {
    return TargetCount > 0 ? static_cast<float>(CurrentCount) / static_cast<float>(TargetCount) : 1;
}

void QuestDataContainer::QuestSystemInit(const proto::PrototQuestInfo& record) {
    // The copy is made before the old record is let go, so the argument may be the object that
    // GetProtoQuest returned. After this line only the copy is read, as the argument may be gone.
    PrototQuest = std::make_shared<proto::PrototQuestInfo>(record);
    // Cleared before anything can fail, so that an early return leaves empty slots and not those
    // of the last record.
    questInfo = {};
    currentQuest = {};
    lastTimePlayedDailyStreak = Plausible(PrototQuest->lasttimeplayeddailystreak());

    const int setId = PrototQuest->dailyquest().setid();
    const int dayId = PrototQuest->dailyquest().dayid();
    const DailyQuestData* definitions = FindDefinitions(setId, dayId);
    if (!definitions) {
        HalvaneUtils::LogError(fmt::format("There are no quests for set {}, day {}", setId, dayId));
        return;
    }
    // Must come before FillDailyBlock, which takes the number of slots to fill from it.
    currentQuest = *definitions;
    try {
        FillDailyBlock(*PrototQuest);
        FillWeeklyBlock(*PrototQuest);
        HalvaneUtils::Log(fmt::format("Quest Info Parsed: set {}, day {}", setId + 1, dayId + 1));
    } catch (const std::logic_error& failure) {
        // What was read before the failure stays. With four definitions but three quests in the
        // record, slots 0 to 2 are filled, slot 3 throws, and the weekly block is not reached.
        HalvaneUtils::LogError(fmt::format("Quest Info cannot be retrieved: {}", failure.what()));
    }
}

void QuestDataContainer::FillDailyBlock(const proto::PrototQuestInfo& record) {
    DailyQuest& daily = questInfo.dailyQuest;
    daily.DailyQuestStartTime = ParseTime(record.dailyquest().dailystarttime());
    daily.DailyQuestEndTime = ParseTime(record.dailyquest().dailyendtime());
    daily.DayId = record.dailyquest().dayid();
    daily.SetId = record.dailyquest().setid();
    daily.Streak = Plausible(record.dailystreak());
    // Stops at the shorter of the two limits, so no slot is filled without a definition.
    for (int slot = 0; slot < kDailyQuestCount && slot < std::ssize(currentQuest.questData); ++slot) {
        daily.QuestList[slot] = ReadQuest(record.dailyquest().questlistproto(), slot);
    }
}

void QuestDataContainer::FillWeeklyBlock(const proto::PrototQuestInfo& record) {
    WeeklyQuest& weekly = questInfo.weeklyQuest;
    weekly.WeeklyQuestStartTime = ParseTime(record.weeklyquest().weeklystarttime());
    weekly.WeeklyQuestEndTime = ParseTime(record.weeklyquest().weeklyendtime());
    weekly.QuestList[0] = ReadQuest(record.weeklyquest().questlistproto(), 0);
}

// Makes an empty record if there is none yet, so the reference is valid. Don't keep it across
// QuestSystemInit, which replaces the object.
proto::PrototQuestInfo& QuestDataContainer::GetProtoQuest() {
    if (!PrototQuest) PrototQuest = std::make_shared<proto::PrototQuestInfo>();
    return *PrototQuest;
}

// Slot order decides, not the order of the objectives in the list.
std::optional<int> QuestDataContainer::FindSlot(std::initializer_list<QuestObjectiveId> objectives) const {
    for (int slot = 0; slot < kDailyQuestCount; ++slot) {
        if (!questInfo.dailyQuest.QuestList[slot]) continue;
        if (std::ranges::count(objectives, currentQuest.questData[slot].ObjectiveId) > 0) return slot;
    }
    return std::nullopt;
}

bool QuestDataContainer::HasRewardWaiting() const {
    const auto isWaiting = [](const std::optional<Quest>& quest) {
        // Uses "at least", since a count from the record may lie past the target.
        return quest && !quest->IsRewardCollected && quest->CurrentCount >= quest->TargetCount;
    };
    return std::ranges::any_of(questInfo.dailyQuest.QuestList, isWaiting) ||
           std::ranges::any_of(questInfo.weeklyQuest.QuestList, isWaiting);
}

void QuestDataContainer::UpdateQuestClaimWeeklyQuest(bool collected) {
    if (auto& weekly = GetWeeklyQuest()) weekly->IsRewardCollected = collected;
}

void QuestDataContainer::changeIsRewardCollectedOf(int questNumber, bool toFlag) {
    for (auto& quest : GetDailyQuestList()) {
        if (!quest || quest->QuestNumber != questNumber) continue;
        quest->IsRewardCollected = toFlag;
        return;
    }
}

// The handler is also called when the quest was already full, and is not called when no filled
// slot has the objective.
void QuestDataContainer::VerifyQuestCallback(QuestObjectiveId objective, int increment,
                                             const Action<float, int>& handler) {
    const auto slot = FindSlot({objective});
    if (!slot) return;
    Quest& quest = *GetDailyQuestList()[*slot];
    quest.IncCurrentCount(increment);
    handler(quest.getProgress(), *slot);
}

int QuestDataContainer::Get_Concede_Feweer_Runs_Quest() const {
    using enum QuestObjectiveId;
    return DefinitionTarget({CONCEDE_FEWER_THAN_RUNS_IN_AN_OVER, CONCEDE_FEWER_THAN_RUNS_IN_AN_OVER_FASTBOWLER,
                             CONCEDE_FEWER_THAN_RUNS_IN_AN_OVER_SPINNER});
}

int QuestDataContainer::Get_Score_Total_Runs_In_Over_Quest() const {
    return DefinitionTarget({QuestObjectiveId::SCORE_TOTAL_OF_RUN_IN_AN_OVER});
}

int QuestDataContainer::DefinitionTarget(std::initializer_list<QuestObjectiveId> objectives) const {
    const auto slot = FindSlot(objectives);
    return slot ? currentQuest.questData[*slot].TargetCount : kNoTarget;
}

}  // namespace brix

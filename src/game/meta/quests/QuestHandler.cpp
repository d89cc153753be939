/*
 * Fills the quest panel from the cached model each time it is enabled, and runs its timers, scroll
 * width and tooltip. An item is switched on or off by whether its slot is filled, and only filled
 * ones are initialised.
 */
#include "game/meta/quests/QuestHandler.h"

#include "engine/async/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/backend/model/HalvServerDataCache.h"
#include "game/backend/session/MinimiseTimer.h"
#include "game/meta/quests/CountdownQuest.h"
#include "game/meta/quests/QuestItem_NewAsset.h"
#include "game/meta/quests/QuestTracker.h"
#include "game/services/analytics/AllAnalyticsManager.h"

namespace brix {
namespace {

constexpr double kToolTipSeconds = 10;

}  // namespace

void QuestHandler::OnCreate() {
    if (!pInstance) pInstance = this;
}

void QuestHandler::OnEnable() {
    // Has to precede the loop: InitializeQuestItem reports each collected quest to the tracker
    // again whenever the panel is enabled.
    if (QuestTracker::pInstance) QuestTracker::pInstance->ResetCompletedQuestProgress();
    QuestDataContainer& quests = HalvServerDataCache::Insatnce->GetQuestDataContainer();
    for (int slot = 0; slot < std::ssize(questItems); ++slot) {
        const auto& quest = quests.GetDailyQuestList()[slot];
        questItems[slot]->gameObject->SetActive(quest.has_value());
        if (quest) questItems[slot]->InitializeQuestItem(quests.GetCurrentQuestList().questData[slot], *quest);
    }
    const auto& weekly = quests.GetWeeklyQuest();
    weeklyQuestItem->gameObject->SetActive(weekly.has_value());
    if (weekly) weeklyQuestItem->InitializeWeeklyQuestItem(*weekly);
    streakText->text = "x" + std::to_string(quests.questInfo.dailyQuest.Streak);
}

void QuestHandler::StartWeekEndTimer() {
    const auto& quests = HalvServerDataCache::Insatnce->GetQuestDataContainer().GetQuestInfoContainer();
    const std::int64_t now = MinimiseTimer::instance->GetUtcTimeInSecond();
    // The difference is negative once the end has passed; StartTimer turns that into 0.
    DailyTimeLeft->StartTimer(quests.dailyQuest.DailyQuestEndTime - now);
    WeeklyTimeLeft->StartTimer(quests.weeklyQuest.WeeklyQuestEndTime - now);
    AllAnalyticsManager::ResetDailyCollection(quests.dailyQuest.DailyQuestEndTime);
}

void QuestHandler::ScaleScrollViewForAnimation(bool widen) {
    constexpr float kScale = QuestItem_NewAsset::kMovingScale;
    const Vector2 size = scrollViewRectTransform->Size();
    // Narrowing divides by the factor that widening multiplied by, so the calls must come in pairs
    // or the width drifts.
    scrollViewRectTransform->SetSize({widen ? size.x * kScale : size.x / kScale, size.y});
}

void QuestHandler::ToolTipOpenClick() {
    if (toolTipPanel->IsActiveSelf()) return ToolTipCloseClick();
    toolTipPanel->SetActive(true);
    // Closing by hand leaves the old wait running. Opened at 0 s, closed at 3 and reopened at 8,
    // the panel would otherwise shut at 10 and not at 18.
    pendingToolTipClose.Stop();
    pendingToolTipClose = CallAfter(kToolTipSeconds, {this, &QuestHandler::ToolTipCloseClick});
}

void QuestHandler::ToolTipCloseClick() {
    toolTipPanel->SetActive(false);
}

}  // namespace brix

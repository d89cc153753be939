/*
 * Shows one quest and carries it from progress through collectable to collected. A daily item
 * fills its bar first, and a full bar makes it collectable and moves it to the top of the list;
 * the weekly item skips the fill and stays in place. A click on collect changes the model, the
 * item and the trophy count at once and only then waits for the backend, so a refusal has to undo
 * each of those steps.
 */
#include "game/meta/quests/QuestItem_NewAsset.h"

#include <fmt/core.h>

#include "engine/async/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/backend/model/HalvServerDataCache.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/util/StringExtensions.h"
#include "game/meta/leagues/rows/LeaderboardItem.h"
#include "game/meta/quests/QuestHandler.h"
#include "game/meta/quests/QuestServerHandler.h"
#include "game/meta/quests/QuestTracker.h"
#include "game/services/analytics/AllAnalyticsManager.h"

namespace brix {
namespace {

constexpr int kWeeklyReward = 100;
constexpr float kFillSeconds = 1;
constexpr float kSortDelay = 1.2F;
constexpr float kSwellSeconds = 0.15F;
constexpr float kMoveSeconds = 0.5F;

QuestDataContainer& Quests() {
    return HalvServerDataCache::Insatnce->GetQuestDataContainer();
}

// Serves both the claim and its undoing, so the two touch the same flag.
void MarkCollected(bool isWeekly, int questNumber, bool collected) {
    if (isWeekly) return Quests().UpdateQuestClaimWeeklyQuest(collected);
    Quests().changeIsRewardCollectedOf(questNumber, collected);
}

}  // namespace

void QuestItem_NewAsset::InitializeQuestItem(const QuestData& definition, const QuestDataContainer::Quest& quest) {
    questNumber = definition.questNumber;
    targetCount = definition.TargetCount;
    difficultyLevel = definition.difficultyLevel;
    objId = definition.ObjectiveId;
    ShowQuest(objId, quest, definition.RewardPoints);
    // An uncollected quest starts in the Progress state even when it is full; OnBarFilled makes it
    // collectable once the bar has run.
    if (!quest.IsRewardCollected) return UpdateProgress(quest.getProgress(), false, quest.CurrentCount);

    if (QuestTracker::pInstance) QuestTracker::pInstance->IncreamentCompletedQuest();
    gameObject->SetAsLastSibling();
}

// Sets isWeeklyQuest, which later turns off the streak multiplier and the sorting.
void QuestItem_NewAsset::InitializeWeeklyQuestItem(const QuestDataContainer::Quest& weekly) {
    isWeeklyQuest = true;
    targetCount = weekly.TargetCount;
    ShowQuest(QuestObjectiveId::REFER_FRIENDS, weekly, kWeeklyReward);
    if (!weekly.IsRewardCollected && weekly.getProgress() >= 1) ChangeState(QuestItemState::Collectable);
}

void QuestItem_NewAsset::ShowQuest(QuestObjectiveId objective, const QuestDataContainer::Quest& quest, int reward) {
    questTitle->text = QuestDataContainer::GetQuestObjectiveTitle(static_cast<int>(objective));
    questObjectiveText->text = GetQuestDiscription(static_cast<int>(objective), quest.TargetCount);
    // UpdateTrophies reads the reward back out of this text, so a change of format here changes
    // what is claimed.
    totalTrophies->text = fmt::format("+{}", reward);
    progressText->text = fmt::format("{}/{}", quest.CurrentCount, quest.TargetCount);
    progressBar->SetValue(quest.IsRewardCollected ? 1 : quest.getProgress());
    ChangeState(quest.IsRewardCollected ? QuestItemState::Collected : QuestItemState::Progress);
}

// "Score [ ] runs" with a target of 20 becomes "Score 20 runs". Only the first placeholder is
// replaced, and a text without one is returned as it is.
std::string QuestItem_NewAsset::GetQuestDiscription(int objectiveId, int target) {
    constexpr std::string_view kPlaceholder = "[ ]";
    std::string text = QuestDataContainer::GetQuestObjectiveDescription(objectiveId);
    const auto at = text.find(kPlaceholder);
    return at == std::string::npos ? text : text.replace(at, kPlaceholder.size(), std::to_string(target));
}

void QuestItem_NewAsset::UpdateProgress(float progress, bool isRewardCollected, int currentCount) {
    progressBar->SetValue(0);
    if (isRewardCollected) return;
    CurrentCount = currentCount;
    Tweens::SliderValue(*progressBar, progress, kFillSeconds)
        .OnStart({this, [this, progress] { ShowBarHandle(progress > 0); }})
        .OnComplete({this, [this, progress] { OnBarFilled(progress); }});
}

void QuestItem_NewAsset::ShowBarHandle(bool shown) {
    if (progressBar->handle) progressBar->handle->gameObject->SetActive(shown);
}

void QuestItem_NewAsset::OnBarFilled(float progress) {
    ShowBarHandle(false);
    if (progress < 1) return;
    ChangeState(QuestItemState::Collectable);
    SortLater({this, &QuestItem_NewAsset::SortDailyQuestToFirst});
}

void QuestItem_NewAsset::ChangeState(QuestItemState state) {
    const bool isCollectable = state == QuestItemState::Collectable;
    shinyEffect->SetActive(isCollectable);
    if (state == QuestItemState::Collected) {
        collectButtonImage->box = collectedBackgroundSprite;
        // Returns early, because the lines below would switch the progress parts back on.
        return ShowQuestCompleteonUI();
    }
    collectButtonImage->box = isCollectable ? collectableItemSprite : normalBackgroundSprite;
    collectButton->interactable = isCollectable;
    tickImage->gameObject->SetActive(false);
    trophyBackground->gameObject->SetActive(true);
    // Alpha 0 hides the picture while its object stays active; only the collected state switches
    // the object off.
    trophyBackground->color = Color::White().WithAlpha(isCollectable ? 0 : 1);
    progressBar->gameObject->SetActive(!isCollectable);
    if (isCollectable) {
        AllAnalyticsManager::RecordQuestCollectableAnalytics(QuestTracker::GetAnalyticsQuestId(objId, difficultyLevel));
    }
}

void QuestItem_NewAsset::ShowQuestCompleteonUI() {
    tickImage->gameObject->SetActive(true);
    trophyBackground->gameObject->SetActive(false);
    progressBar->gameObject->SetActive(false);
    collectButton->interactable = false;
}

void QuestItem_NewAsset::OnCollectButtonClicked() {
    HalvEventHandler::TriggerEvent(EventID::TUTORIAL_QUEST_COLLECT);
    MarkCollected(isWeeklyQuest, questNumber, true);
    // Disables the button before the request goes out, so a second click cannot claim again.
    ChangeState(QuestItemState::Collected);
    // Scheduled before the request, so that Reopen finds the pending sort and can stop it.
    SortLater({this, &QuestItem_NewAsset::SortDailyQuestToLast});
    UpdateTrophies();
}

void QuestItem_NewAsset::UpdateTrophies() {
    const int multiplier = isWeeklyQuest ? 1 : Quests().questInfo.dailyQuest.Streak;
    // A daily "+20" at streak 3 claims 60; the weekly reward is not multiplied.
    const int reward = multiplier * StringExtensions::ToInt(totalTrophies->text);

    // The reply may come after the player has left the dashboard, so neither callback depends on the item.
    const auto onGranted = [isWeekly = isWeeklyQuest, objective = objId, difficulty = difficultyLevel](int trophies) {
        isWeekly ? OnWeeklyTrophieUpdate(trophies) : OnDailyTrophieUpdate(objective, difficulty, trophies);
    };
    const auto onRefused = [item = Ref<QuestItem_NewAsset>(this), isWeekly = isWeeklyQuest, number = questNumber,
                            reward] {
        // Takes back the same amount that was added, even if the streak has changed since. The
        // model is put right whether or not the item still exists; only the Reopen call needs it.
        HalvServerDataCache::Insatnce->trophies -= reward;
        MarkCollected(isWeekly, number, false);
        if (item) item->Reopen();
        QuestServerHandler::ClaimTakenBack(reward);
    };
    QuestServerHandler::RequestClaimQuest(isWeeklyQuest, questNumber, targetCount, CurrentCount, reward,
                                          Unowned(onGranted), Unowned(onRefused));
    OnTrophiesUpdateToLeaderbpoard(reward);
}

// Without the stop, an item that can be collected again would still travel to the end of the list.
void QuestItem_NewAsset::Reopen() {
    pendingSort.Stop();
    ChangeState(QuestItemState::Collectable);
}

void QuestItem_NewAsset::OnTrophiesUpdateToLeaderbpoard(int trophies) {
    // Added without waiting for the reply; onRefused subtracts it again.
    HalvServerDataCache::Insatnce->trophies += trophies;
    HalvEventHandler::TriggerEvent(EventID::EVENT_LEADERBOARD_SORTING_AFTER_TROPHIE_ANIMATION,
                                   PayloadTable{{LeaderboardItem::kStartPointKey, Payload::Of(gameObject)},
                                                {LeaderboardItem::kTrophiesKey, trophies}});
}

void QuestItem_NewAsset::OnWeeklyTrophieUpdate(int trophies) {
    AllAnalyticsManager::CollectWeeklyQuest(trophies);
}

void QuestItem_NewAsset::OnDailyTrophieUpdate(QuestObjectiveId objective, int difficulty, int trophies) {
    if (!QuestTracker::pInstance) return;
    QuestTracker::pInstance->IncreamentCompletedQuest();
    QuestTracker::pInstance->TriggerAnalytics(objective, difficulty, trophies);
}

void QuestItem_NewAsset::SortLater(Action<> sort) {
    if (isWeeklyQuest) return;
    // The latest request wins. An item collected within 1.2 s of its bar filling drops the move to
    // the top and goes to the end only.
    pendingSort.Stop();
    pendingSort = CallAfter(kSortDelay, std::move(sort));
}

// Swells the item, slides it to the place at either end, and shrinks it back. The scroll view is
// widened for exactly that time, so the first and last calls belong together.
Routine QuestItem_NewAsset::MoveToEnd(bool first) {
    QuestHandler::pInstance->ScaleScrollViewForAnimation(true);
    Tweens::Scale(*gameObject, kMovingScale, kSwellSeconds);
    co_await Seconds(kSwellSeconds);

    const GameObject& list = *gameObject->Parent();
    const int place = first ? 0 : list.ChildCount() - 1;
    // The target's position is read before the sibling order changes; afterwards the last child
    // would be this item itself. With five children the last place is 4.
    const Tween move = Tweens::LocalMove(*gameObject, Axis::Y, list.Child(place).LocalPosition().y, kMoveSeconds);
    // Later siblings are drawn on top. The layout is held, so that the others keep their places until the move ends.
    const Ref<LayoutGroup> layout = list.Get<LayoutGroup>();
    layout->SetEnabled(false);
    // On the way to the top the index is kept for now, as the item is already drawn above the
    // earlier siblings it passes.
    if (!first) gameObject->SetAsLastSibling();
    co_await WaitUntil([&move] { return !move.IsAlive(); });

    // The index is set before the layout is switched on again, so that the layout arranges the
    // list in its new order.
    gameObject->SetSiblingIndex(place);
    layout->SetEnabled(true);
    Tweens::Scale(*gameObject, 1.0F, kSwellSeconds);
    co_await Seconds(kSwellSeconds);
    QuestHandler::pInstance->ScaleScrollViewForAnimation(false);
}

}  // namespace brix

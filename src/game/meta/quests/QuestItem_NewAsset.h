#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/ImageStyle.h"
#include "game/meta/quests/QuestDataContainer.h"

namespace brix {

class Button;
class Image;
class Slider;
class Text;

/// One quest on the dashboard: its progress, and the claim of its reward. A claim is shown at once, and undone if the
/// backend refuses it.
class QuestItem_NewAsset final : public Component {
public:
    enum class QuestItemState { Progress = 0, Collectable, Collected };

    static constexpr float kMovingScale = 1.2F;

    Ref<Text> questTitle;
    Ref<Text> questObjectiveText;
    Ref<Text> totalTrophies;
    Ref<Slider> progressBar;
    /// "3/6"; it belongs to the bar, and is hidden with it.
    Ref<Text> progressText;
    Ref<Button> collectButton;
    Ref<Image> collectButtonImage;
    Ref<Image> tickImage;
    Ref<Image> trophyBackground;
    BoxStyle normalBackgroundSprite;
    BoxStyle collectableItemSprite;
    BoxStyle collectedBackgroundSprite;
    /// Shown while the reward can be collected.
    Ref<GameObject> shinyEffect;

    void InitializeQuestItem(const QuestData& definition, const QuestDataContainer::Quest& quest);
    void InitializeWeeklyQuestItem(const QuestDataContainer::Quest& weekly);
    /// Fills the bar from nothing; a bar that ends up full makes the item collectable.
    void UpdateProgress(float progress, bool isRewardCollected, int currentCount);
    void ChangeState(QuestItemState state);
    void ShowQuestCompleteonUI();
    static std::string GetQuestDiscription(int objectiveId, int target);

    void OnCollectButtonClicked();
    void UpdateTrophies();
    void OnTrophiesUpdateToLeaderbpoard(int trophies);
    static void OnWeeklyTrophieUpdate(int trophies);
    static void OnDailyTrophieUpdate(QuestObjectiveId objective, int difficulty, int trophies);

    void SortDailyQuestToFirst() { StartRoutine(MoveToEnd(true)); }
    void SortDailyQuestToLast() { StartRoutine(MoveToEnd(false)); }

private:
    void ShowQuest(QuestObjectiveId objective, const QuestDataContainer::Quest& quest, int reward);
    void ShowBarHandle(bool shown);
    void OnBarFilled(float progress);
    void Reopen();
    void SortLater(Action<> sort);
    Routine MoveToEnd(bool first);

    int questNumber = 0;
    int CurrentCount = 0;
    bool isWeeklyQuest = false;
    int difficultyLevel = 0;
    QuestObjectiveId objId = QuestObjectiveId::NONE;
    int targetCount = 0;
    RoutineHandle pendingSort;
};

}  // namespace brix

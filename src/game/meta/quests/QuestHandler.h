#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "game/meta/quests/QuestDataContainer.h"

namespace brix {

class CountdownQuest;
class QuestItem_NewAsset;
class RectTransform;
class Text;

/// The dashboard's quest panel: the daily quests, the weekly one, the streak and the time that is left.
class QuestHandler final : public Component {
public:
    static inline Ref<QuestHandler> pInstance;

    /// In slot order. The item of an empty slot is hidden.
    std::array<Ref<QuestItem_NewAsset>, QuestDataContainer::kDailyQuestCount> questItems;
    Ref<QuestItem_NewAsset> weeklyQuestItem;
    Ref<Text> streakText;
    Ref<RectTransform> scrollViewRectTransform;
    Ref<CountdownQuest> DailyTimeLeft;
    Ref<CountdownQuest> WeeklyTimeLeft;
    Ref<GameObject> toolTipPanel;

    void StartWeekEndTimer();
    /// Makes room for an item that swells while it moves, or takes the room back.
    void ScaleScrollViewForAnimation(bool widen);
    void ToolTipOpenClick();
    void ToolTipCloseClick();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override { StartWeekEndTimer(); }

    RoutineHandle pendingToolTipClose;
};

}  // namespace brix

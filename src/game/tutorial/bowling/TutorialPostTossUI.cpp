/*
 * Turns a button press or the end of the countdown into one bowler-type event. The panel's active
 * state is the guard, so a choice must end by hiding it, and a time-out after a click is ignored.
 */
#include "game/tutorial/bowling/TutorialPostTossUI.h"

#include "engine/scene/GameObject.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/tutorial/bowling/BowlingTutorialAnalytics.h"

namespace brix {

void TutorialPostTossUI::OnEnable() {
    Listen(this, EventID::EVENT_TIMEOVER, [this] { Choose(BowlerDataType::Fast, "no_input"); });
}

void TutorialPostTossUI::HidePanel() {
    mainObject->SetActive(false);
}

void TutorialPostTossUI::Choose(BowlerDataType kind, const char* analyticsName) {
    // A second choice would start the tutorial a second time.
    if (!mainObject->IsActiveSelf()) return;
    // Recorded first, so the analytics have the type before the event starts the tutorial.
    BowlingTutorialAnalytics::SetBowlingType(analyticsName);
    HalvEventHandler::TriggerEvent(EventID::EVENT_UPDATE_BOWLER_TYPE,
                                   PayloadTable{{"BowlerDataType", static_cast<int>(kind)}});
    HidePanel();
}

}  // namespace brix

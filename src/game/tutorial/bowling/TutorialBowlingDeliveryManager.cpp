/*
 * Gates the delivery buttons on the coach's progress and labels them for the chosen bowling style.
 * The row appears when the input camera has finished its move and goes at the celebration. A
 * choice counts only after TUTORIAL_ENABLE_TO_GET_SPIN_INPUT, and the first one accepted raises
 * the next instruction.
 */
#include "game/tutorial/bowling/TutorialBowlingDeliveryManager.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "game/delivery/input/BowlingDeliveryTypeTemplate.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/state/BowlerDataType.h"

namespace brix {

void TutorialBowlingDeliveryManager::OnEnable() {
    using enum EventID;
    Listen(this, EVENT_UPDATE_BOWLER_TYPE, &TutorialBowlingDeliveryManager::Callback_Bowler_Type_Updated);
    Listen(this, EVENT_ON_BOWLING_INPUT_CAMERA_TWEEN_COMPLETE, [this] { mainContainer->SetActive(true); });
    Listen(this, TUTORIAL_ENABLE_TO_GET_SPIN_INPUT, [this] { canReceiveInput = true; });
    Listen(this, EVENT_TUTORIAL_BOWLING_CELEBRATION, [this] { mainContainer->SetActive(false); });
    // The default type passes the same gate as a tap, so a ready event before the coach's request
    // is dropped and cannot use up the first choice.
    Listen(this, TUTORIAL_READY_TO_BOWL, [this] { OnInputReceived(DEFAULT_TYPE); });
}

void TutorialBowlingDeliveryManager::Callback_Bowler_Type_Updated(const Payload& choice) {
    constexpr int kNoButton = -1;
    const int kind = choice["BowlerDataType"].Get<int>();
    const bool isSpinner = kind == static_cast<int>(BowlerDataType::OffSpin);
    // Needs at least four templates; only the labels at 1 and 3 depend on the style.
    bowlingDeliveryTypeTemplates.at(1)->SetBallTypeText(isSpinner ? "LEG SPIN" : "OUT SWING");
    bowlingDeliveryTypeTemplates.at(3)->SetBallTypeText(isSpinner ? "OFF SPIN" : "IN SWING");
    UpdateButton(kNoButton, kind);
}

void TutorialBowlingDeliveryManager::OnInputReceived(const std::string& inType) {
    if (!canReceiveInput) return;
    DeliveryButtonRow::OnInputReceived(inType);
    if (!std::exchange(triggeredOnce, true)) HalvEventHandler::TriggerEvent(EventID::TUTORIAL_SHOW_INSTRUCTIONS);
}

}  // namespace brix

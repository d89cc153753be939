/*
 * Resets the tutorial ball for each new delivery and hands the swipe's delivery key to SwipedBall.
 * One second after the clip reaches the keeper, it raises the events that call the next ball.
 */
#include "game/tutorial/bowling/TutorialBall2Controller3.h"

#include <utility>

#include "engine/async/Waits.h"
#include "game/frame/events/HalvEventHandler.h"

namespace brix {

void TutorialBall2Controller3::OnEnable() {
    SwipedBall::OnEnable();
    Listen(this, EventID::TUTORIAL_READY_TO_BOWL, [this] { Reset(); });
    Listen(this, EventID::EVENT_ON_TUTOIAL_BOWLING_INPUT_RECIEVED, [this](const Payload& input) {
        HandleDeliveryKeyCalculated(input["BALL2_DELIVERY_KEY"].Get<std::string>());
    });
}

void TutorialBall2Controller3::OnBall2AtKeeperFrame() {
    constexpr double kSecondsToNextBall = 1;
    CallAfter(kSecondsToNextBall, {this, &TutorialBall2Controller3::TriggerReadyToBowlEvent});
}

void TutorialBall2Controller3::TriggerReadyToBowlEvent() {
    HalvEventHandler::TriggerEvent(EventID::TUTORIAL_TIMER_RESET_EVENT);
    HalvEventHandler::TriggerEvent(EventID::TUTORIAL_READY_TO_BOWL);
    // The first ball to reach the keeper also moves the instructions on one step; later ones only
    // reset the clock and call the next ball.
    if (!std::exchange(triggeredOnce, true)) HalvEventHandler::TriggerEvent(EventID::TUTORIAL_SHOW_INSTRUCTIONS);
}

}  // namespace brix

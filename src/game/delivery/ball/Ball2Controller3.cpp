/*
 * Adapts a swiped ball to a two-player match. The opponent's input event turns its key into the
 * mapped one and hands that on to be bowled, and the ready and end events open and close the time
 * in which the ball may be shown.
 */
#include "game/delivery/ball/Ball2Controller3.h"

#include <fmt/core.h>
#include "engine/animation/Animator.h"
#include "game/delivery/tables/SwipeToBpcMapping.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/state/BallOutcome.h"
#include "game/frame/state/GlobalVariables.h"
#include "game/frame/util/HalvaneUtils.h"

namespace brix {

void Ball2Controller3::OnEnable() {
    SwipedBall::OnEnable();
    Listen(this, EventID::EVENT_BOTH_READY_DELIVERY, [this] {
        isDead = false;
        Reset();
    });
    Listen(this, EventID::EVENT_END_OF_DELIVERY, [this] {
        isDead = true;
        ToggleBall(false);
    });
    Listen(this, EventID::EVENT_ON_BOWLING_INPUT_RECIEVED_FROM_OPPONENT, [this](const Payload& input) {
        HandleDeliveryKeyCalculated(
            SwipeToBpcMapping::GetBpcKeyForDelivery(input["BALL2_DELIVERY_KEY"].Get<std::string>()));
    });
}

void Ball2Controller3::ball2AnimatorSpeed(float speed) {
    ball2Anim->speed = speed;
    HalvaneUtils::Log(fmt::format("Ball2Controller3,ball2AnimatorSpeed : {}", speed));
}

void Ball2Controller3::ToggleBall(bool show) {
    // A request to show the ball after the delivery has ended is passed on as a request to hide
    // it, until the ready event clears isDead.
    SwipedBall::ToggleBall(show && !isDead);
}

void Ball2Controller3::ReportDotBall() {
    // The bowling phone tells its quests when the outcome arrives.
    if (GlobalVariables::IsLocalPlayerBatting)
        HalvEventHandler::TriggerEvent(EventID::EVENT_QUEST_TRIGGER, kOutcomeDot);
    SwipedBall::ReportDotBall();
}

}  // namespace brix

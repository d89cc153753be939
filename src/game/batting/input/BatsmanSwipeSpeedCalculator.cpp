#include "game/batting/input/BatsmanSwipeSpeedCalculator.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "game/batting/input/Joystick.h"
#include "game/batting/input/JoystickDecider.h"
#include "game/batting/input/ShotArc.h"
#include "game/frame/events/HalvEventHandler.h"

namespace brix {
namespace {

constexpr float kTopSpeed = 100;
/// Keeps the speed's divisor above zero.
constexpr float kShortestSwipe = 0.002F;
/// A resting stick loses its speed this much faster than the clock runs.
constexpr float kRestingDecay = 10;

Vector2 ShotStickDirection() {
    const auto stick = JoystickDecider::instance ? JoystickDecider::instance->GetShotJoystick() : nullptr;
    return stick ? stick->Direction() : Vector2{};
}

}  // namespace

void BatsmanSwipeSpeedCalculator::OnEnable() {
    Listen(this, EventID::EVENT_ON_SHOT_JOYSTICK_DOWN, &BatsmanSwipeSpeedCalculator::Callback_Shot_Joystick_Down);
    Listen(this, EventID::EVENT_ON_SHOT_JOYSTICK_UP, &BatsmanSwipeSpeedCalculator::Callback_Shot_Joystick_Up);
    Listen(this, EventID::EVENT_BOTH_READY_DELIVERY, [this] { isUserGivingInput = false; });
    Listen(this, EventID::EVENT_END_OF_DELIVERY, [this] { isUserGivingInput = false; });
}

void BatsmanSwipeSpeedCalculator::Callback_Shot_Joystick_Down(const Payload& shot) {
    RestartSwipe();
    swipeStartPosition = ShotStickDirection();
    selectedShotType = shot.Get<ShotType>();
    isUserGivingInput = true;
}

void BatsmanSwipeSpeedCalculator::Callback_Shot_Joystick_Up() {
    RestartSwipe();
    isUserGivingInput = false;
    HalvEventHandler::TriggerEvent(EventID::EVENT_BATTER_SWIPE_FORCE, 0.0F);
}

void BatsmanSwipeSpeedCalculator::RestartSwipe() {
    swipeDistance = swipeDuration = 0;
    currentSwipeState = Meaningless;
}

void BatsmanSwipeSpeedCalculator::OnPhysicsStep() {
    if (!isUserGivingInput) return;
    const Vector2 stick = ShotStickDirection();
    CountSample(stick);
    UpdateState();
    Measure(stick);
    HalvEventHandler::TriggerEvent(EventID::EVENT_BATTER_SWIPE_FORCE,
                                   std::min(swipeDistance / swipeDuration, kTopSpeed));
}

void BatsmanSwipeSpeedCalculator::CountSample(Vector2 stick) {
    if (const auto angle = motion.Sample(stick, relativeMovementThreshold)) {
        ++stateCounter[PlaceInShotArc(selectedShotType, *angle) ? Meaningful : Meaningless];
    } else if (currentSwipeState == Meaningful) {
        ++stateCounter[NotMoving];
    }
}

void BatsmanSwipeSpeedCalculator::UpdateState() {
    for (const SwipeState next : {Meaningful, NotMoving, Meaningless}) {
        if (next == currentSwipeState || stateCounter[next] < stateThresholds[next]) continue;
        if (currentSwipeState == NotMoving && next == Meaningful) swipeDistance = swipeDuration = 0;
        const int kept = stateCounter[next];
        stateCounter = {};
        stateCounter[next] = kept;
        currentSwipeState = next;
        return;
    }
}

void BatsmanSwipeSpeedCalculator::Measure(Vector2 stick) {
    switch (currentSwipeState) {
        case Meaningful:
            swipeDistance += Distance(std::exchange(swipeStartPosition, stick), stick);
            swipeDuration += Time::Delta();
            break;
        case NotMoving: swipeDuration += kRestingDecay * Time::Delta(); break;
        case Meaningless:
            swipeDistance = 0;
            swipeDuration = kShortestSwipe;
            break;
    }
}

}  // namespace brix

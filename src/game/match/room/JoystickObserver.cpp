/*
 * Sends the shot stick's direction, and on the receiving side predicts a target and moves towards
 * it at a limited speed.
 */
#include "game/match/room/JoystickObserver.h"

#include <bit>

#include "engine/core/Time.h"
#include "game/batting/input/Joystick.h"

namespace brix {

void JoystickObserver::Init(Ref<Joystick> stick) {
    joystick = stick;
    joystickDirection = networkDirectionPosition = joystick->Direction();
}

StreamObserver::Values JoystickObserver::Write() const {
    return {std::bit_cast<proto::room::Vec2>(joystick ? joystick->Direction() : Vector2{})};
}

bool JoystickObserver::Read(const Values& values, float lag) {
    const auto* direction = NumbersAt<proto::room::Vec2>(values, 0);
    if (!direction) return false;
    const auto received = std::bit_cast<Vector2>(*direction);
    // With 0.2 shown, 0.6 received and lag 0.5, the target is 0.6 + 0.4 * 0.5 = 0.8.
    networkDirectionPosition = received + (received - joystickDirection) * lag;
    return true;
}

void JoystickObserver::Follow() {
    // At speed 200 and a sixtieth of a second, one step covers up to 3.3 radii.
    joystickDirection += ClampLength(networkDirectionPosition - joystickDirection, movementSpeed * Time::Delta());
}

}  // namespace brix

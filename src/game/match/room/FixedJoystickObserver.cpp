/*
 * Passes the stick's direction from `Write` on one phone through `Read` to `Follow` on the other,
 * without smoothing.
 */
#include "game/match/room/FixedJoystickObserver.h"

#include <bit>

#include "game/batting/input/Joystick.h"

namespace brix {

void FixedJoystickObserver::Init(Ref<Joystick> stick) {
    fixedJoystick = stick;
    // Both copies start equal, so following before the first message changes nothing.
    fixedJoystickDirection = networkFixedDirectionPosition = fixedJoystick->Direction();
}

StreamObserver::Values FixedJoystickObserver::Write() const {
    return {std::bit_cast<proto::room::Vec2>(fixedJoystick ? fixedJoystick->Direction() : Vector2{})};
}

bool FixedJoystickObserver::Read(const Values& values, float) {
    const auto* direction = NumbersAt<proto::room::Vec2>(values, 0);
    if (direction) networkFixedDirectionPosition = std::bit_cast<Vector2>(*direction);
    // Without a usable vector the last direction stays.
    return direction != nullptr;
}

}  // namespace brix

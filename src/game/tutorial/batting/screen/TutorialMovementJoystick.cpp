#include "game/tutorial/batting/screen/TutorialMovementJoystick.h"

namespace brix {
namespace {

/// In canvas units.
constexpr float kRegripDistance = 70;

}  // namespace

void TutorialMovementJoystick::OnPointerDown(const PointerEvent& event) {
    Joystick::OnPointerDown(event);
    onDown();
}

void TutorialMovementJoystick::OnDrag(const PointerEvent& event) {
    if (isHeld) {
        heldAt = event.position;
        Joystick::OnDrag(event);
    } else if (Distance(event.position, heldAt) > kRegripDistance) {
        OnPointerDown(event);
    }
}

void TutorialMovementJoystick::OnPointerUp(const PointerEvent& event) {
    const bool wasHeld = isHeld;
    Joystick::OnPointerUp(event);
    if (wasHeld) onUp();
}

}  // namespace brix

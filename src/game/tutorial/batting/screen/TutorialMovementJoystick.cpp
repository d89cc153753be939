/*
 * Adds onDown and onUp to the base stick, and lets a drag on a stick that is no longer held start
 * a new press.
 */
#include "game/tutorial/batting/screen/TutorialMovementJoystick.h"

namespace brix {
namespace {

/// In canvas units.
constexpr float kRegripDistance = 70;

}  // namespace

void TutorialMovementJoystick::Press(const PointerEvent& event) {
    Joystick::Press(event);
    onDown();
}

void TutorialMovementJoystick::Drag(const PointerEvent& event) {
    if (IsHeld()) {
        heldAt = event.position;
        // Once the stick is let go, heldAt stays fixed, so the regrip distance is measured from
        // where the finger last steered.
        Joystick::Drag(event);
    } else if (Distance(event.position, heldAt) > kRegripDistance) {
        Press(event);
    }
}

void TutorialMovementJoystick::Release(const PointerEvent& event) {
    // Read before the base release ends the hold; releasing a stick that was already let go must
    // not call onUp.
    const bool wasHeld = IsHeld();
    Joystick::Release(event);
    if (wasHeld) onUp();
}

}  // namespace brix

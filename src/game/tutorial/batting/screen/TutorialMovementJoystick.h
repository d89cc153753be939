#pragma once

#include "game/batting/input/FixedJoystick.h"

namespace brix {

/// The tutorial's movement stick. Reaching a mark lets go of it under the player's finger; when that finger then heads
/// somewhere else, it counts as a new press, so nobody is left dragging a dead stick.
class TutorialMovementJoystick : public FixedJoystick {
public:
    Action<> onDown;
    Action<> onUp;

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void OnDisable() override { Joystick::OnPointerUp(PointerEvent()); }

    /// The finger's last place while it steered.
    Vector2 heldAt;
};

}  // namespace brix

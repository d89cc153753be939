#pragma once

#include "game/batting/input/FixedJoystick.h"

namespace brix {

/// The tutorial's movement stick. Reaching a mark lets go of it under the player's finger; when that finger then heads
/// somewhere else, it counts as a new press, so nobody is left dragging a dead stick.
class TutorialMovementJoystick : public FixedJoystick {
public:
    Action<> onDown;
    Action<> onUp;

private:
    void Press(const PointerEvent& event) override;
    void Drag(const PointerEvent& event) override;
    void Release(const PointerEvent& event) override;
    /// Lets go as any hidden stick does, without the word that its own release would send.
    void OnDisable() override { Joystick::Release(PointerEvent()); }

    /// The finger's last place while it steered.
    Vector2 heldAt;
};

}  // namespace brix

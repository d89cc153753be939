#pragma once

#include "game/batting/input/Joystick.h"
#include "game/frame/state/ShotType.h"

namespace brix {

/// The three-button shot stick. Where a press lands around the resting centre picks the shot; the base then appears
/// with the finger on its rim, so that the stroke is a sweep across it.
class FloatingJoystick : public Joystick {
public:
    /// Of the last press.
    ShotType selectedShot = ShotType::None;

    /// Puts the stick away, and leaves its direction as it is.
    void SimulateOnPointerUp();

private:
    void OnStart() override;
    void Press(const PointerEvent& event) override;
    void Release(const PointerEvent& event) override;

    Vector2 defaultAnchorPos;
};

}  // namespace brix

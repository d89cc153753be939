#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "game/batting/input/FloatingJoystick2.h"

namespace brix {

class CanvasGroup;
class JoystickDecider;

/// Picks the shot from the first drag of each press on the single stick, and dims the stick once the ball is hit.
class FloatingJoystickInputHandler : public Component {
public:
    StickSprites backgroundSprite;
    StickSprites handleSprite;
    Ref<CanvasGroup> shotJoystickCg;
    Ref<FloatingJoystick2> floatingJoystick;
    Ref<JoystickDecider> joystickDecider;

    /// For a first drag at that angle, clockwise from up.
    static ShotType GetShotType(float angle);

    void SetButtonVisibility(float alpha);
    void ToggleVisibility(bool show);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnUpdate() override;

    void Callback_Shot_Joystick_Up();
    /// Picks the shot from the first drag, which passed the pick length at that place.
    void InitialiseSecondJoystick(Vector2 pickPlace);

    bool hasShotBeenSet = false;
    /// The moment of the last pick that set a shot, so that a pick outlasting its lift sets none again.
    std::optional<double> pickedAt;
    bool isLiftUntold = false;
    bool isUSerGivingInput = false;
};

}  // namespace brix

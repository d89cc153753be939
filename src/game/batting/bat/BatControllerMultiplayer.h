#pragma once

#include "engine/math/Vector.h"
#include "game/batting/bat/BatControllerBase.h"

namespace brix {

class Payload;
class JoystickObserver;

/// The bat of a two-player match. The batter's phone steers it and reports his presses; on the bowler's phone it
/// follows the streamed stick and hits nothing.
class BatControllerMultiplayer : public BatControllerBase {
public:
    Ref<JoystickObserver> joystickObserver;

    Vector2 GetJoystickDirection() override;
    const Joystick* LocalStick() const override;

private:
    void CheckForShotJoystickInScene() override;
    void GetReadyForShot() override;
    void Callback_Shot_Joystick_Down(const Payload& shot) override;
    void Callback_Shot_Joystick_Up() override;
    void Callback_Batting_Stance_Change(const Payload& stance) override;

    Routine SteerAfterDelay();
};

}  // namespace brix

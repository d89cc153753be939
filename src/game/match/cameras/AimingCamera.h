#pragma once

#include "game/match/cameras/MatchCamera.h"

namespace brix {

/// A match camera that can turn with the ball as a bowler aims it. Subclasses say when, and with what.
class AimingCamera : public MatchCamera {
public:
    Ref<GameObject> bowlingInputPos;
    float moveSpeed = 10;

    void ToggleCanMoveCameraForBall2InputVar(bool value) { canMoveCameraForBall2Input = value; }
    /// One frame's turn, during which the camera also leans sideways.
    void AimWithStick(Vector2 direction);
    void AimWithKeys();
    /// Puts the ball back to `prevRotation`, or to the limit of yaw that `ball2EluerAngles` has passed.
    void AdjustCameraRotation(Vector3 ball2EluerAngles, Vector3 prevRotation);

protected:
    void OnCreate() override;
    /// Follows the aiming stick's presses.
    void OnEnable() override;

    bool canMoveCameraForBall2Input = false;

private:
    void Aim(Vector2 direction);
    void TurnBallAndCamera(Vector3 ballAngles);

    Ref<GameObject> ball2;
};

}  // namespace brix

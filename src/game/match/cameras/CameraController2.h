#pragma once

#include "game/match/cameras/MatchCamera.h"

namespace brix {

class Joystick;

/// The aiming camera: the bowler turns the ball with a stick or the keys, and the view turns with it.
class CameraController2 final : public MatchCamera {
public:
    static inline Ref<CameraController2> Instance;

    CameraController2();

    Ref<Joystick> ball2Joystick;
    Ref<GameObject> bowlingInputPos;
    float moveSpeed = 10;

    void SetCameraToBowlingInput() { CutTo(*bowlingInputPos, kDeliveryFov); }
    void ResetCamera() { SetCameraToBowlingInput(); }
    void ToggleCanMoveCameraForBall2InputVar(bool value) { canMoveCameraForBall2Input = value; }
    /// Puts the ball back to `prevRotation`, or to the limit of yaw that `ball2EluerAngles` has passed.
    void AdjustCameraRotation(Vector3 ball2EluerAngles, Vector3 prevRotation);

    void OnLeftButtonTap();
    void OnRightButtonTap();
    void Ball2PointerDown();
    void Ball2PointerUp();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override { SetCameraToBowlingInput(); }
    void OnUpdate() override;
    Vector3 LimitLookAngles(Vector3 degrees) const override;

    void Aim(Vector2 direction);
    void TurnBallAndCamera(Vector3 ballAngles);
    void LeanWithYaw();

    Ref<GameObject> ball2;
    bool canMoveCameraForBall2Input = false;
};

}  // namespace brix

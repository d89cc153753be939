#pragma once

#include "game/match/cameras/AimingCamera.h"

namespace brix {

class Joystick;

/// The aiming camera: the bowler turns the ball with a stick or the keys, and the view turns with it.
class CameraController2 final : public AimingCamera {
public:
    static inline Ref<CameraController2> Instance;

    CameraController2();

    Ref<Joystick> ball2Joystick;

    void SetCameraToBowlingInput() { CutTo(*bowlingInputPos, kDeliveryFov); }
    void ResetCamera() { SetCameraToBowlingInput(); }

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
};

}  // namespace brix

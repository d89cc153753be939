#pragma once

#include "game/match/cameras/AimingCamera.h"

namespace brix {

/// The two-player camera: a long lens behind the bowler. The end of its opening move starts the first innings.
/// The bowler swipes, so nothing here takes an aiming step.
class CameraController3 final : public AimingCamera {
public:
    static inline Ref<CameraController3> Instance;

    CameraController3();

    Ref<GameObject> bowlingZoonOutPoint;
    float bowlingInputFov = 10;

    void PerformLevelStartCameraMovement() override;
    void SetCameraToBowlingPoint() override { CutTo(*bowlingPoint, bowlingInputFov); }
    void SetCameraToBowlingInput() { CutTo(*bowlingInputPos, bowlingInputFov); }
    void ResetCamera() { SetCameraToBowlingInput(); }
    void SetCameraToBowlingZoomOutPoint() { CutTo(*bowlingZoonOutPoint, kDeliveryFov); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override { StartRoutine(OpenWhenUncovered()); }

    Routine OpenWhenUncovered();
    void ShowBowlingInputView();
};

}  // namespace brix

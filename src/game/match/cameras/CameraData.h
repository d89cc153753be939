#pragma once

#include "engine/math/Vector.h"

namespace brix {

/// Where the career camera stands for the run-up (the bowling point) and for the shot (the batting point): behind the
/// bowler with the front camera, behind the keeper with the reverse one. Rotations are Euler angles.
class CameraData {
public:
    CameraData() = delete;

    static constexpr Vector3 GetBattingPointPos(bool isFrontCam) {
        return isFrontCam ? Vector3{0.11F, 3, 15.05F} : kReversePosition;
    }
    static constexpr Vector3 GetBattingPointRot(bool isFrontCam) {
        return isFrontCam ? Vector3{11, -180, 0} : kReverseRotation;
    }
    static constexpr Vector3 GetBowlingPointPos(bool isFrontCam) {
        return isFrontCam ? Vector3{0, 3.8F, 26.56F} : kReversePosition;
    }
    static constexpr Vector3 GetBowlingPointRot(bool isFrontCam) {
        return isFrontCam ? Vector3{11, -180, 0.4F} : kReverseRotation;
    }

private:
    static constexpr Vector3 kReversePosition{1, 1.86F, -8.23F};
    static constexpr Vector3 kReverseRotation{6, -1.8F, 0.395F};
};

}  // namespace brix

#pragma once

#include "engine/math/Vector.h"
#include "game/batting/input/StickMotion.h"
#include "game/frame/state/ShotType.h"

namespace brix {

class GameObject;

/// Turns the bat's face to the direction in which the stick is swept. For every bat controller.
class BatFaceSteering {
public:
    /// The face angle, in degrees, at the two ends of a shot's half circle of sweeps.
    struct AngleRange {
        float start;
        float end;
    };

    static constexpr float kRestingAngle = -90;

    AngleRange pullsAngleRange{170, 350};
    AngleRange cutsAngleRange{350, 170};
    AngleRange drivesAngleRange{350, 170};
    AngleRange pullDrivesAngleRange{350, 170};
    AngleRange cutDrivesAngleRange{300, 200};
    /// The smallest change of the stick's length that turns the face.
    float relativeMovementThreshold = 0.02F;
    /// The share of the remaining turn that is made in a second.
    float rotationSpeedMultiplier = 20;

    /// Once a frame while the stick steers the bat.
    void Steer(GameObject& batFace, ShotType shot, Vector2 stick);
    static void Rest(GameObject& batFace);

private:
    AngleRange RangeOf(ShotType shot) const;

    StickMotion motion;
    float desiredBatFaceAngle = kRestingAngle;
};

}  // namespace brix

#pragma once

#include <cstdint>
#include <optional>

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
    /// How fast the face comes round, per second: it makes this sixtieth of its remaining turn in each sixtieth of a
    /// second, at any frame rate.
    float rotationSpeedMultiplier = 20;

    /// Once a frame while the stick steers the bat. A stick that did not steer it in the last frame begins a stroke,
    /// which sets off from where a drag picked the shot, if one did.
    void Steer(GameObject& batFace, ShotType shot, Vector2 stick, std::optional<StickPick> pick = {});
    static void Rest(GameObject& batFace);

private:
    /// Aims the face the way that the stick has moved, once its length has changed by more than the threshold.
    void Aim(ShotType shot, Vector2 stick, float current);
    AngleRange RangeOf(ShotType shot) const;
    /// Of the remaining turn, in that much game time.
    float ShareTurned(float seconds) const;

    StickMotion motion;
    /// While the next move is measured from where the finger picked the shot, when it did, on the real clock.
    std::optional<double> pickedAt;
    float desiredBatFaceAngle = kRestingAngle;
    std::optional<std::int64_t> steeredFrame;
};

}  // namespace brix

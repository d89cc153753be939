#include "game/batting/bat/BatFaceSteering.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "game/batting/input/ShotArc.h"

namespace brix {

void BatFaceSteering::Steer(GameObject& batFace, ShotType shot, Vector2 stick) {
    const float current = batFace.LocalEulerAngles().z;
    if (const auto sweep = motion.Sample(stick, relativeMovementThreshold); sweep && shot != ShotType::None) {
        const auto place = PlaceInShotArc(shot, *sweep);
        desiredBatFaceAngle = place ? math::Lerp(RangeOf(shot).start, RangeOf(shot).end, *place) : current;
    }
    batFace.SetLocalEulerAngles(
        {0, 0, math::Lerp(current, desiredBatFaceAngle, Time::Delta() * rotationSpeedMultiplier)});
}

void BatFaceSteering::Rest(GameObject& batFace) {
    batFace.SetLocalEulerAngles({0, 0, kRestingAngle});
}

BatFaceSteering::AngleRange BatFaceSteering::RangeOf(ShotType shot) const {
    switch (shot) {
        case ShotType::Pulls: return pullsAngleRange;
        case ShotType::Cuts: return cutsAngleRange;
        case ShotType::PullDrives: return pullDrivesAngleRange;
        case ShotType::CutDrives: return cutDrivesAngleRange;
        default: return drivesAngleRange;
    }
}

}  // namespace brix

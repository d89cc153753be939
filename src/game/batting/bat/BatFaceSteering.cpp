#include "game/batting/bat/BatFaceSteering.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "game/batting/input/ShotArc.h"

namespace brix {
namespace {

/// A stick this long has its handle against the rim of the base.
constexpr float kRim = 0.999F;
/// A place picked on the rim is on it within this.
constexpr float kRimSlack = 1e-3F;

}  // namespace

void BatFaceSteering::Steer(GameObject& batFace, ShotType shot, Vector2 stick, std::optional<StickPick> pick) {
    const float current = batFace.LocalEulerAngles().z;
    const bool isNewStroke = steeredFrame != Time::FrameCount() - 1;
    steeredFrame = Time::FrameCount();
    if (isNewStroke) {
        // The face keeps its angle until the stick is swept: the base placed afresh under the finger makes the stick
        // jump, and a jump is no sweep. But a drag that picked the shot went on from where it picked it, where the
        // finger was then, so its way from there is the sweep's if that was on the rim itself.
        desiredBatFaceAngle = current;
        const bool isPickedOnTheRim = pick && pick->IsInThisFrame() && pick->place.Length() <= 1 + kRimSlack;
        pickedAt = isPickedOnTheRim ? std::optional(pick->realTime) : std::nullopt;
        motion.StartAt(pickedAt ? pick->place : stick);
    }
    // The face has kept its angle since the pick, so once it is aimed from there it turns for all the time since.
    const std::optional<double> wasPickedAt = pickedAt;
    if (!isNewStroke || pickedAt) Aim(shot, stick, current);
    const float turning =
        wasPickedAt && !pickedAt ? static_cast<float>(Time::RealNow() - *wasPickedAt) * Time::Scale() : Time::Delta();
    batFace.SetLocalEulerAngles({0, 0, math::Lerp(current, desiredBatFaceAngle, ShareTurned(turning))});
}

void BatFaceSteering::Aim(ShotType shot, Vector2 stick, float current) {
    // The handle stops at the rim wherever the finger goes on, so a move to or from the rim does not tell the sweep's
    // way: between frames that fall on either side of the rim, it would be far off the finger's way.
    const bool isAtRim = (!pickedAt && motion.From().Length() >= kRim) || stick.Length() >= kRim;
    const auto sweep = motion.Sample(stick, relativeMovementThreshold);
    if (sweep) pickedAt.reset();
    if (!sweep || shot == ShotType::None || isAtRim) return;
    const auto place = PlaceInShotArc(shot, *sweep);
    desiredBatFaceAngle = place ? math::Lerp(RangeOf(shot).start, RangeOf(shot).end, *place) : current;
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

float BatFaceSteering::ShareTurned(float seconds) const {
    constexpr float kSixtieth = 1.0F / 60;
    return 1 - std::pow(1 - rotationSpeedMultiplier * kSixtieth, seconds / kSixtieth);
}

}  // namespace brix

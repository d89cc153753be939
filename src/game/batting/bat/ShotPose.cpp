#include "game/batting/bat/ShotPose.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "game/batting/input/ShotArc.h"

namespace brix {
namespace {

/// A point for the stick's centre and for each end of the axis along which the shot is swept.
struct CentrePath {
    Vector3 negative;
    Vector3 centre;
    Vector3 positive;

    Vector3 At(float along) const { return Lerp(centre, along < 0 ? negative : positive, std::abs(along)); }
};

constexpr CentrePath kPullPath{{0.197F, 1.12F, 0.031F}, {-0.393F, 1.12F, 0.134F}, {0.15F, 1.12F, -0.212F}};
constexpr CentrePath kCutPath{{0.2F, 0, 0.3F}, {0.4F, 0, 0}, {0, 0, -0.5F}};
constexpr CentrePath kDrivePath{{0, 1.62F, 0}, {0, 1.4F, 1}, {0, 0.9F, 0}};
constexpr CentrePath kCutDrivePath{{0, 1.62F, 0}, {0.3F, 1.4F, 0.6F}, {0, 0.9F, 0}};

/// The hitting bat swings this far either way of the stick's centre, tilted as the stick goes across the sweep.
constexpr float kSwingDegrees = 90;
constexpr float kUprightTilt = 30;
constexpr float kCrossBatTilt = -45;

/// In a match the ball is met as it passes the bat's z. At the backlift the whole blade is behind the hands, so there
/// the bat is where the swing turns about, ahead of them, and a bat held still meets the ball in front of the batsman,
/// near the handle. As the stick comes to its centre the bat slides down to the middle of the blade, which meets the
/// ball where the swing brings it.
constexpr float kSwingCentre = -0.3F;
constexpr float kOnBladeFrom = 0.5F;

}  // namespace

void ShotPose::SetBlend(Animator& animator, Vector2 stick) {
    animator.SetFloat(blendInX, stick.x);
    animator.SetFloat(blendInY, stick.y);
}

Vector2 ShotPose::Backlift(ShotType shot) {
    if (shot == ShotType::Pulls) return {-1, 0};
    if (shot == ShotType::Cuts) return {1, 0};
    return IsDrive(shot) ? Vector2{0, 1} : Vector2{};
}

bool ShotPose::IsUpright(ShotType shot) {
    return Backlift(shot).y != 0;
}

ShotPose::Sweep ShotPose::SweepOf(ShotType shot, Vector2 stick) {
    const Vector2 direction = ClampLength(stick, 1);
    return {Dot(direction, Backlift(shot)), IsUpright(shot) ? direction.x : direction.y};
}

float ShotPose::Progress(Sweep sweep) {
    return math::Clamp01((1 - sweep.along) / 2);
}

float ShotPose::SweepProgress(ShotType shot, Vector2 stick) {
    return Progress(SweepOf(shot, stick));
}

Quaternion ShotPose::SwingTurn(ShotType shot, Sweep sweep, float through) {
    const float tilt = sweep.across * (IsUpright(shot) ? kUprightTilt : kCrossBatTilt);
    const float swing = kSwingDegrees * sweep.along;
    return Quaternion::Euler(tilt, swing < 0 ? swing * through : swing, 0);
}

float ShotPose::BladeReach(Sweep sweep) {
    return math::Lerp(kSwingCentre, kBladeMiddle, math::SmoothStep(math::Clamp01(Progress(sweep) / kOnBladeFrom)));
}

Vector3 ShotPose::CentreRotation(ShotType shot) {
    switch (shot) {
        case ShotType::Pulls: return {0, 60, 0};
        case ShotType::Cuts: return {0, 180, 0};
        case ShotType::PullDrives: return {120, 0, -70};
        case ShotType::CutDrives: return {120, 0, -100};
        default: return {120, 0, -90};
    }
}

Vector3 ShotPose::CentreAtBacklift(ShotType shot) {
    switch (shot) {
        case ShotType::Pulls: return {0, 1.197F, 0};
        case ShotType::Cuts: return {0, 1.1F, 0};
        default: return {0, 0.78F, 0};
    }
}

Vector3 ShotPose::CentreFromStick(ShotType shot, Vector2 stick, Vector3 current) {
    switch (shot) {
        case ShotType::Pulls: return kPullPath.At(stick.x);
        case ShotType::Cuts: return kCutPath.At(stick.x).WithY(current.y);
        case ShotType::Drives:
        case ShotType::PullDrives: return kDrivePath.At(stick.y).WithX(current.x);
        case ShotType::CutDrives: return kCutDrivePath.At(stick.y);
        default: return current;
    }
}

int ShotPose::FollowThroughThird(ShotType shot, Vector2 stick) {
    const float across = shot == ShotType::Drives ? stick.x : -stick.y;
    if (across <= -0.33F) return -1;
    return across <= 0.66F ? 0 : 1;
}

std::string_view ShotPose::Family(ShotType shot) {
    const std::string_view plural = ToString(shot);
    return plural.substr(0, plural.size() - 1);
}

std::string_view ShotPose::FollowThroughSlot(ShotType shot) {
    switch (shot) {
        case ShotType::Pulls: return "Pull_Follow_Thru_1_1";
        case ShotType::Cuts:
        case ShotType::CutDrives: return "Cut_Follow_Thru_-1_1";
        case ShotType::PullDrives: return "Drive_Follow_Thru_1_-1";
        default: return "Drive_Follow_Thru_-1_-1";
    }
}

Vector2 ShotPose::SphereAngles(ShotType shot, Vector2 stick, bool isFrontCamera) {
    const float mirror = isFrontCamera ? 1 : -1;
    if (shot == ShotType::Pulls) return Vector2{mirror * stick.x, math::Clamp(stick.y, -0.4F, 0.4F)} * 1.5F;
    if (shot == ShotType::Cuts) return {-mirror * stick.x, stick.y};
    if (IsDrive(shot) && !isFrontCamera) return {stick.y, std::max(stick.x, -0.2F)};
    if (shot == ShotType::PullDrives) return {-stick.y, math::Clamp(-stick.x, -0.2F, 0.4F)};
    return {-stick.y, std::max(-stick.x, shot == ShotType::CutDrives ? -0.3F : -0.2F)};
}

}  // namespace brix

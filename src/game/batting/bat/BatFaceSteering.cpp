#include "game/batting/bat/BatFaceSteering.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "game/batting/input/Joystick.h"
#include "game/batting/input/ShotArc.h"

namespace brix {
namespace {

/// A stick this long has its handle against the rim of the base.
constexpr float kRim = 0.999F;
/// A rate of turn for each unit of the setting: 20 of them leave two thirds of the turn after each sixtieth of a
/// second.
const float kTurnPerSetting = 3 * std::log(1.5F);
/// The turns of this long are kept, in seconds: longer than a frame can be.
constexpr double kTurnsKept = 0.5;

}  // namespace

void BatFaceSteering::Steer(GameObject& batFace, ShotType shot, Vector2 stick, const Joystick* local) {
    const double now = Time::RealNow();
    const float current = batFace.LocalEulerAngles().z;
    const bool isNewStroke = steeredFrame != Time::FrameCount() - 1;
    steeredFrame = Time::FrameCount();
    if (isNewStroke) {
        // The face keeps its angle until the stick is swept from where the stroke set off: the base placed afresh
        // under the finger makes the stick jump, and a jump is no sweep. A stroke held over from the last ball sets off
        // with this frame.
        const double setOff = local ? local->StrokeSetsOff() : now - Time::RealDelta();
        turns.assign(1, {setOff, current, current});
        motion.StartAt(local ? local->DirectionAt(setOff) : stick);
        isFirstMove = true;
        if (!local) return;
    }
    if (local) {
        // Each report in turn, up to the lift; the face turns on from the last one.
        const FingerPath& path = local->Path();
        const double lifted = path.LiftedAt().value_or(now);
        for (std::size_t i = path.IndexAt(turns.back().time); i < path.Reports().size(); ++i) {
            const double time = path.Reports()[i].time;
            if (time > turns.back().time && time <= lifted) ReadAt(time, shot, local->DirectionAt(time));
        }
    } else {
        ReadAt(now, shot, stick);
    }
    batFace.SetLocalEulerAngles({0, 0, turns.back().At(now, *this)});
}

void BatFaceSteering::ReadAt(double time, ShotType shot, Vector2 stick) {
    const Turn& last = turns.back();
    turns.push_back({time, last.At(time, *this), last.aim});
    Aim(shot, stick);
    while (turns.size() > 2 && turns[1].time < time - kTurnsKept) turns.pop_front();
}

void BatFaceSteering::Aim(ShotType shot, Vector2 stick) {
    // The handle stops at the rim wherever the finger goes on, so a move to or from the rim does not tell the sweep's
    // way: between reports that fall on either side of the rim, it would be far off the finger's way. The stroke's
    // first move leaves the backlift on the rim, and that is the sweep's own way.
    const bool isAtRim = (!isFirstMove && motion.From().Length() >= kRim) || stick.Length() >= kRim;
    const auto sweep = motion.Sample(stick, relativeMovementThreshold);
    if (sweep) isFirstMove = false;
    if (!sweep || shot == ShotType::None || isAtRim) return;
    Turn& now = turns.back();
    const auto place = PlaceInShotArc(shot, *sweep);
    now.aim = place ? math::Lerp(RangeOf(shot).start, RangeOf(shot).end, *place) : now.angle;
}

float BatFaceSteering::Turn::At(double when, const BatFaceSteering& steering) const {
    // The finger sweeps on through a frame that the engine cuts, and the face turns with it.
    const double seconds = Time::UncutTimeOf(when) - Time::UncutTimeOf(time);
    return math::Lerp(angle, aim, steering.ShareTurned(seconds));
}

std::optional<float> BatFaceSteering::AngleAt(double realTime) const {
    if (turns.empty() || realTime < turns.front().time) return std::nullopt;
    const auto after = std::ranges::upper_bound(turns, realTime, {}, &Turn::time);
    return std::prev(after)->At(realTime, *this);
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

float BatFaceSteering::ShareTurned(double seconds) const {
    return 1 - std::exp(-rotationSpeedMultiplier * kTurnPerSetting * static_cast<float>(std::max(seconds, 0.0)));
}

}  // namespace brix

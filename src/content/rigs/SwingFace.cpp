#include "content/rigs/SwingFace.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "content/rigs/Strokes.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace brix {
namespace {

/// Where the face sends the ball, above the ground: closed over it, and fully open. It opens over a short stretch of
/// the swing's pace, so that few hits go at the height of a fielder's hands.
constexpr float kClosedDegrees = -55;
constexpr float kOpenDegrees = 35;
constexpr float kOpensFrom = 0.3F;
constexpr float kOpenAt = 0.7F;
/// How much straighter than the swing a closed face plays the ball.
constexpr float kStraightening = 4;
/// A sweep from the backlift to the far rim in this many seconds opens the face fully.
constexpr float kFullSweepSeconds = 0.6F;
/// Once the stick stops, the face closes over this many seconds.
constexpr float kClosingSeconds = 0.12F;
/// A sweep opens the face once it has come this far along the stick, on the same scale, fully from the second; a
/// step back of more than the jitter starts a new one.
constexpr float kShortestSweep = 0.1F;
constexpr float kLongSweep = 0.3F;
constexpr float kStickJitter = 0.02F;
/// The blade comes down to the ball's path between these places of the sweep; before that a swing meets the ball late.
constexpr float kReachesLineFrom = 0.3F;
constexpr float kReachesLineAt = 0.5F;

/// Where a face sends the ball that swung along `level` and fully open rises by `openDegrees`: closed, down in front
/// and back down the pitch, not square.
Vector3 Launch(Vector3 level, float openDegrees, float lift) {
    const Vector3 ahead = (level + Vector3::Forward() * kStraightening).Normalized();
    const Vector3 line = Lerp(ahead, level, lift).Normalized();
    const float rise = math::Lerp(kClosedDegrees, openDegrees, lift) * math::kDegToRad;
    return line * std::cos(rise) + Vector3::Up() * std::sin(rise);
}

}  // namespace

SwingFace::SwingFace(Ref<Animator> swing, Ref<GameObject> bat, Ref<GameObject> cleanCut)
    : swing(std::move(swing)), bat(std::move(bat)), cleanCut(std::move(cleanCut)) {}

void SwingFace::OnStart() {
    restingTurn = bat->LocalRotation();
    openCut = cleanCut->LocalRotation() * Vector3::Right();
}

void SwingFace::OnEnable() {
    lastProgress.reset();
    pace = sweptFrom = 0;
}

float SwingFace::Opening() {
    const std::optional<float> progress = Strokes::SweepProgress(*swing);
    const std::optional<float> last = std::exchange(lastProgress, progress);
    const float frameTime = Time::Delta();
    if (!progress || !last || frameTime <= 0) {
        pace = 0;
        sweptFrom = progress.value_or(0);
        return 0;
    }
    // Only a sweep on towards the far rim counts, and only one that comes from well back: a stick jiggled in place
    // does not open the face.
    if (*progress < *last - kStickJitter) sweptFrom = *progress;
    const float sweep = math::SmoothStep(math::InverseLerp(kShortestSweep, kLongSweep, *progress - sweptFrom));
    const float now = math::Clamp01((*progress - *last) / frameTime * kFullSweepSeconds);
    pace = std::max(now, pace - frameTime / kClosingSeconds);
    return pace * sweep * math::SmoothStep(math::InverseLerp(kReachesLineFrom, kReachesLineAt, *progress));
}

void SwingFace::OnLateUpdate() {
    const float lift = math::SmoothStep(math::InverseLerp(kOpensFrom, kOpenAt, Opening()));
    TurnBat(lift);
    TurnCleanCut(lift);
}

void SwingFace::TurnBat(float lift) {
    bat->SetLocalRotation(restingTurn);
    const Vector3 swung = bat->Right();
    const Vector3 level = swung.WithY(0).Length() > 0 ? swung.WithY(0).Normalized() : Vector3::Forward();
    bat->SetRotation(Quaternion::FromTo(swung, Launch(level, kOpenDegrees, lift)) * bat->Rotation());
}

void SwingFace::TurnCleanCut(float lift) {
    const float openDegrees = std::asin(openCut.Normalized().y) * math::kRadToDeg;
    cleanCut->SetLocalRotation(
        Quaternion::FromTo(Vector3::Right(), Launch(openCut.WithY(0).Normalized(), openDegrees, lift)));
}

}  // namespace brix

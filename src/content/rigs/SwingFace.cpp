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
/// A sweep from the backlift to the far rim in this many seconds opens the face fully. Its pace is how far it has come
/// over the last moment, so that the face closes over that moment once the stick stops, and the pace does not depend
/// on how often frames or touches come.
constexpr float kFullSweepSeconds = 0.6F;
constexpr double kPaceWindow = 0.12;
/// The blade comes down to the ball's path between these places of the sweep; before that a swing meets the ball late.
constexpr float kReachesLineFrom = 0.3F;
constexpr float kReachesLineAt = 0.5F;
/// A sweep opens the face only if it set off before the blade reached the ball's path, and once it has come this far,
/// fully from the second. A step back of more than the jitter starts a new one, so that a stick jiggled in place does
/// not open it.
constexpr float kShortestSweep = 0.1F;
constexpr float kLongSweep = 0.3F;
constexpr float kStickJitter = 0.02F;

/// Level, or `otherwise` when that has no length.
Vector3 Flat(Vector3 direction, Vector3 otherwise) {
    const Vector3 level = direction.WithY(0);
    return level.Length() > 1e-4F ? level.Normalized() : otherwise;
}

/// Where a face sends the ball that swung along the level `line` and, fully open, rises by `openDegrees`.
Vector3 Launch(Vector3 line, float openDegrees, float lift) {
    const Vector3 straighter = (line + Vector3::Forward() * kStraightening).Normalized();
    const Vector3 way = Flat(Lerp(straighter, line, lift), lift < 0.5F ? straighter : line);
    const float rise = math::Lerp(kClosedDegrees, openDegrees, lift) * math::kDegToRad;
    return way * std::cos(rise) + Vector3::Up() * std::sin(rise);
}

}  // namespace

SwingFace::SwingFace(Ref<Animator> swing, Ref<GameObject> bat, Ref<GameObject> cleanCut)
    : swing(std::move(swing)), bat(std::move(bat)), cleanCut(std::move(cleanCut)) {}

void SwingFace::OnStart() {
    restingTurn = bat->LocalRotation();
    openCut = cleanCut->LocalRotation() * Vector3::Right();
}

void SwingFace::OnEnable() {
    Still();
}

void SwingFace::Still() {
    recent.clear();
}

float SwingFace::Opening() {
    const std::optional<float> progress = Strokes::SweepProgress(*swing);
    if (!progress) {
        Still();
        return 0;
    }
    const double now = Time::Now();
    if (recent.empty() || *progress < recent.back().progress - kStickJitter) sweptFrom = *progress;
    recent.push_back({now, *progress});
    const double windowStart = now - kPaceWindow;
    while (recent.size() > 2 && recent[1].time <= windowStart) recent.pop_front();
    // Where the sweep was as the window began: at the first sample, for one younger than the window.
    const Sample& before = recent.front();
    const Sample& after = recent.size() > 1 ? recent[1] : before;
    const float share =
        after.time > before.time
            ? math::Clamp01(static_cast<float>((windowStart - before.time) / (after.time - before.time)))
            : 0;
    const float then = math::Lerp(before.progress, after.progress, share);
    // Only a sweep on towards the far rim counts.
    const float pace = math::Clamp01((*progress - then) / static_cast<float>(kPaceWindow) * kFullSweepSeconds);
    const float setOffInTime = sweptFrom <= kReachesLineFrom ? 1 : 0;
    const float sweep = math::SmoothStep(math::InverseLerp(kShortestSweep, kLongSweep, *progress - sweptFrom));
    return pace * setOffInTime * sweep *
           math::SmoothStep(math::InverseLerp(kReachesLineFrom, kReachesLineAt, *progress));
}

void SwingFace::OnLateUpdate() {
    const float lift = math::SmoothStep(math::InverseLerp(kOpensFrom, kOpenAt, Opening()));
    TurnBat(lift);
    TurnCleanCut(lift);
}

void SwingFace::TurnBat(float lift) {
    bat->SetLocalRotation(restingTurn);
    const Vector3 swung = bat->Right();
    bat->SetRotation(Quaternion::FromTo(swung, Launch(Flat(swung, Vector3::Forward()), kOpenDegrees, lift)) *
                     bat->Rotation());
}

void SwingFace::TurnCleanCut(float lift) {
    const float openDegrees = std::asin(openCut.Normalized().y) * math::kRadToDeg;
    cleanCut->SetLocalRotation(
        Quaternion::FromTo(Vector3::Right(), Launch(Flat(openCut, Vector3::Right()), openDegrees, lift)));
}

}  // namespace brix

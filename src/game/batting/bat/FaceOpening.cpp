#include "game/batting/bat/FaceOpening.h"

#include <algorithm>

#include "engine/math/Math.h"
#include "game/batting/input/StickMotion.h"

namespace brix {
namespace {

/// A sweep from the backlift to the far rim in this many seconds opens the face fully. Its pace is how far it has come
/// over the last moment, so that the face closes over that moment once the stick stops.
constexpr float kFullSweepSeconds = 0.6F;
constexpr double kPaceWindow = 0.12;
/// The blade comes down to the ball's path between these places of the sweep; before that a swing meets the ball late.
constexpr float kReachesLineFrom = 0.3F;
constexpr float kReachesLineAt = 0.5F;
/// A sweep opens the face only if it set off before the blade reached the ball's path, and once it has come this far,
/// fully from the second. Falling back from the furthest place of the sweep by more than the jitter, however slowly,
/// starts a new one, so that a stick jiggled in place does not open it.
constexpr float kShortestSweep = 0.1F;
constexpr float kLongSweep = 0.3F;
constexpr float kStickJitter = 0.02F;

}  // namespace

void FaceOpening::Restart() {
    recent.clear();
    face = {};
}

void FaceOpening::Sample(double realTime, std::optional<float> progress) {
    if (!progress) {
        Restart();
        return;
    }
    if (recent.empty() || *progress < furthest - kStickJitter) sweptFrom = furthest = *progress;
    sweptFrom = std::min(sweptFrom, *progress);
    furthest = std::max(furthest, *progress);
    // A stick that has not moved since the last sample came to its place then.
    if (recent.empty() || *progress != recent.back().progress) recent.push_back({realTime, *progress});
    // A stick that has not moved for less than the time between two touches may be on the move still: it is judged as
    // of its last move, so that frames that come between touches do not slow it.
    const double judgedAt = realTime - recent.back().time < kLongestTouchGap ? recent.back().time : realTime;
    while (recent.size() > 1 && recent[1].time <= judgedAt - kPaceWindow) recent.pop_front();

    const float setOffInTime = sweptFrom <= kReachesLineFrom ? 1 : 0;
    const float sweep = math::SmoothStep(math::InverseLerp(kShortestSweep, kLongSweep, *progress - sweptFrom));
    const float reach = math::SmoothStep(math::InverseLerp(kReachesLineFrom, kReachesLineAt, *progress));
    face.pace = PaceAt(judgedAt);
    face.opening = face.pace * setOffInTime * sweep * reach;
}

BatFace FaceOpening::Between(double time, double nextTime, std::optional<float> nextProgress) const {
    FaceOpening then = *this;
    if (nextProgress && !recent.empty()) {
        const Reading& last = recent.back();
        const double setOff = std::max(last.time, nextTime - kLongestTouchGap);
        const double share = nextTime > setOff ? std::clamp((time - setOff) / (nextTime - setOff), 0.0, 1.0) : 1;
        nextProgress = math::Lerp(last.progress, *nextProgress, static_cast<float>(share));
    }
    then.Sample(time, nextProgress);
    return then.face;
}

float FaceOpening::PaceAt(double now) const {
    // Where the stick was as the moment began. It goes from one place to the next, as the samples tell, over the time
    // between them, but over no more than the time between two touches: longer than that, it was still until it moved.
    // A sweep younger than the moment was still before its first sample.
    const double windowStart = now - kPaceWindow;
    const Reading& before = recent.front();
    const Reading& after = recent.size() > 1 ? recent[1] : before;
    const double setOff = std::max(before.time, after.time - kLongestTouchGap);
    const float share =
        after.time > setOff ? math::Clamp01(static_cast<float>((windowStart - setOff) / (after.time - setOff))) : 0;
    const float then = math::Lerp(before.progress, after.progress, share);
    // Only a sweep on towards the far rim counts.
    return math::Clamp01((recent.back().progress - then) / static_cast<float>(kPaceWindow) * kFullSweepSeconds);
}

}  // namespace brix

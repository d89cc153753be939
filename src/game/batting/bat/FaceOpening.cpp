#include "game/batting/bat/FaceOpening.h"

#include <algorithm>

#include "engine/math/Math.h"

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
}

void FaceOpening::Sample(double realTime, std::optional<float> progress) {
    if (!progress) {
        Restart();
        opening = 0;
        return;
    }
    if (recent.empty() || *progress < furthest - kStickJitter) sweptFrom = furthest = *progress;
    sweptFrom = std::min(sweptFrom, *progress);
    furthest = std::max(furthest, *progress);
    recent.push_back({realTime, *progress});
    while (recent.size() > 2 && recent[1].time <= realTime - kPaceWindow) recent.pop_front();

    const float setOffInTime = sweptFrom <= kReachesLineFrom ? 1 : 0;
    const float sweep = math::SmoothStep(math::InverseLerp(kShortestSweep, kLongSweep, *progress - sweptFrom));
    const float reach = math::SmoothStep(math::InverseLerp(kReachesLineFrom, kReachesLineAt, *progress));
    opening = Pace(realTime) * setOffInTime * sweep * reach;
}

float FaceOpening::Pace(double now) const {
    // Where the sweep was as the moment began: at the first sample, for a sweep younger than that.
    const double windowStart = now - kPaceWindow;
    const Reading& before = recent.front();
    const Reading& after = recent.size() > 1 ? recent[1] : before;
    const float share =
        after.time > before.time
            ? math::Clamp01(static_cast<float>((windowStart - before.time) / (after.time - before.time)))
            : 0;
    const float then = math::Lerp(before.progress, after.progress, share);
    // Only a sweep on towards the far rim counts.
    return math::Clamp01((recent.back().progress - then) / static_cast<float>(kPaceWindow) * kFullSweepSeconds);
}

}  // namespace brix

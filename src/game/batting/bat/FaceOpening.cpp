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
    // A stick that has not moved since the last sample is where it came to then.
    if (recent.empty() || *progress != recent.back().progress) recent.push_back({realTime, *progress});
    while (recent.size() > 1 && recent[1].time <= realTime - kPaceWindow) recent.pop_front();

    const float setOffInTime = sweptFrom <= kReachesLineFrom ? 1 : 0;
    const float sweep = math::SmoothStep(math::InverseLerp(kShortestSweep, kLongSweep, *progress - sweptFrom));
    const float reach = math::SmoothStep(math::InverseLerp(kReachesLineFrom, kReachesLineAt, *progress));
    opening = Pace(realTime) * setOffInTime * sweep * reach;
}

float FaceOpening::Pace(double now) const {
    // Over the whole time since the stick came to where it was as the moment began, so that frames and touches that
    // come more or less often measure the same: how the stick moved between two of them is not known. A sweep younger
    // than the moment was still before its first sample.
    const Reading& then = recent.front();
    const double seconds = std::max(kPaceWindow, now - then.time);
    // Only a sweep on towards the far rim counts.
    return math::Clamp01((recent.back().progress - then.progress) / static_cast<float>(seconds) * kFullSweepSeconds);
}

}  // namespace brix

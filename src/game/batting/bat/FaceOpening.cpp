#include "game/batting/bat/FaceOpening.h"

#include <algorithm>
#include <cmath>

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
    face = {};
}

void FaceOpening::Sample(double realTime, std::optional<float> progress, double setOff) {
    if (!progress) {
        Restart();
        return;
    }
    Take(realTime, {realTime, *progress, {std::min(setOff, realTime), realTime}});
}

BatFace FaceOpening::At(double time, std::optional<float> progress, double setOff) const {
    FaceOpening then = *this;
    then.Sample(time, progress, setOff);
    return then.face;
}

void FaceOpening::Take(double realTime, Reading reading) {
    const float progress = reading.progress;
    if (recent.empty() || progress < furthest - kStickJitter) sweptFrom = furthest = progress;
    sweptFrom = std::min(sweptFrom, progress);
    furthest = std::max(furthest, progress);
    if (recent.empty() || progress != recent.back().progress) recent.push_back(reading);
    while (recent.size() > 1 && recent[1].move.arrival <= realTime - kPaceWindow) recent.pop_front();

    const float setOffInTime = sweptFrom <= kReachesLineFrom ? 1 : 0;
    const float sweep = math::SmoothStep(math::InverseLerp(kShortestSweep, kLongSweep, progress - sweptFrom));
    const float reach = math::SmoothStep(math::InverseLerp(kReachesLineFrom, kReachesLineAt, progress));
    face.pace = PaceAt(realTime);
    face.opening = face.pace * setOffInTime * sweep * reach;
}

float FaceOpening::Reading::PlaceAt(double at, float from) const {
    const double share = move.arrival > move.setOff ? (at - move.setOff) / (move.arrival - move.setOff) : 1;
    return math::Lerp(from, progress, math::Clamp01(static_cast<float>(share)));
}

float FaceOpening::PaceAt(double now) const {
    // Where the stick was as the moment began. A sweep younger than the moment was still before its first sample.
    const float then =
        recent.size() > 1 ? recent[1].PlaceAt(now - kPaceWindow, recent[0].progress) : recent[0].progress;
    // Only a sweep on towards the far rim counts.
    return math::Clamp01((recent.back().progress - then) / static_cast<float>(kPaceWindow) * kFullSweepSeconds);
}

}  // namespace brix

#include "engine/core/Time.h"

#include <algorithm>
#include <chrono>
#include <iterator>

#include "engine/core/LoopState.h"

namespace brix::Time {

float Delta() {
    return Loop().isInPhysicsStep ? kPhysicsStep : Loop().delta;
}
float RealDelta() {
    return Loop().realDelta;
}

double Now() {
    const LoopState& loop = Loop();
    return loop.isInPhysicsStep ? static_cast<double>(loop.physicsSteps) * kPhysicsStep : loop.gameTime;
}

double RealNow() {
    return Loop().realTime;
}
std::int64_t FrameCount() {
    return Loop().frame;
}

namespace {

/// Between two frame ends, `Of` of the other clock at `at` of one. The game's clock stood still through what a frame
/// was cut by, at its start, and then ran as in any frame: straight across the rest of its real span. The uncut clock
/// runs straight across all of it.
template <double FrameEnd::*From, double FrameEnd::*To>
double Across(const FrameEnd& start, const FrameEnd& end, double at) {
    const double span = end.*From - start.*From;
    if (span <= 0) return end.*To;
    const bool isCut = From == &FrameEnd::game || To == &FrameEnd::game;
    const double stood = isCut ? std::max(end.real - start.real - kLongestFrame, 0.0) : 0;
    if constexpr (From == &FrameEnd::real) {
        const double ran = at - start.real - stood;
        return ran <= 0 ? start.*To : start.*To + ran / (span - stood) * (end.*To - start.*To);
    } else {
        return start.real + stood + (at - start.*From) / span * (end.real - start.real - stood);
    }
}

template <double FrameEnd::*From, double FrameEnd::*To>
double Convert(double at, double pastTheEnd) {
    const std::deque<FrameEnd>& ends = Loop().frameEnds;
    if (at >= ends.back().*From) return ends.back().*To + (at - ends.back().*From) * pastTheEnd;
    // The first frame end at or after the moment; a moment before them all goes at the oldest frame's pace.
    auto end = std::ranges::lower_bound(ends, at, {}, From);
    if (end == ends.begin()) {
        if (ends.size() < 2) return ends.front().*To - (ends.front().*From - at) * pastTheEnd;
        end = std::next(end);
    }
    return Across<From, To>(*std::prev(end), *end, at);
}

}  // namespace

double GameTimeOf(double realTime) {
    return Convert<&FrameEnd::real, &FrameEnd::game>(realTime, Loop().scale);
}

double UncutTimeOf(double realTime) {
    return Convert<&FrameEnd::real, &FrameEnd::uncut>(realTime, Loop().scale);
}

double RealTimeOf(double gameTime) {
    const float scale = Loop().scale;
    return Convert<&FrameEnd::game, &FrameEnd::real>(gameTime, scale > 0 ? 1 / scale : 0);
}

float Scale() {
    return Loop().scale;
}
void SetScale(float scale) {
    Loop().scale = scale > 0 ? scale : 0;
}

double WallClock() {
    if (Loop().config.wallClock) return Loop().config.wallClock();
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace brix::Time

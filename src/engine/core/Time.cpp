#include "engine/core/Time.h"

#include <chrono>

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

#pragma once

#include <cstdint>
#include <deque>

#include "engine/Engine.h"
#include "engine/core/EngineState.h"
#include "engine/math/Random.h"

namespace brix {

/// The real and the game time at the end of a frame, and the game time had no frame been cut.
struct FrameEnd {
    double real = 0;
    double game = 0;
    double uncut = 0;
};

/// What the main loop writes, and Time, Random and Files read. Private to the engine.
struct LoopState {
    EngineConfig config;
    RandomGenerator random;
    std::int64_t frame = 0;
    std::int64_t physicsSteps = 0;
    double gameTime = 0;
    double realTime = 0;
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    bool isInPhysicsStep = false;
    /// The ends of the frames of the last moment, oldest first; the first is where the engine started.
    std::deque<FrameEnd> frameEnds{FrameEnd{}};
};

inline LoopState& Loop() {
    return EngineState<LoopState>();
}

}  // namespace brix

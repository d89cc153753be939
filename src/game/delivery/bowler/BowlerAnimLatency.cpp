/*
 * Finds the clip's first release event and slows the time left before it to last one round trip
 * longer.
 */
#include "game/delivery/bowler/BowlerAnimLatency.h"

#include "engine/animation/AnimationClip.h"

namespace brix {

float BowlerAnimLatency::GetAnimSpeedAfterLatency(const AnimationClip& clip, float startSlowMotionDelay,
                                                  int roundTripMilliseconds) {
    for (const AnimationEvent& event : clip.events) {
        if (event.name != releaseFrameKey) continue;
        const float remaining = event.time - startSlowMotionDelay;
        // With 2 s left and a 500 ms round trip, the speed is 2 / 2.5 = 0.8.
        return remaining > 0 ? remaining / (static_cast<float>(roundTripMilliseconds) / 1000 + remaining) : 1;
    }
    return 1;
}

}  // namespace brix

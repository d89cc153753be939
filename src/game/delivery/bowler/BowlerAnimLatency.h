#pragma once

namespace brix {

struct AnimationClip;

/// Stretches the end of a run-up by the time that a message takes to the other phone and back.
class BowlerAnimLatency {
public:
    BowlerAnimLatency() = delete;

    static constexpr char releaseFrameKey[] = "BallRelease";

    /// The animator speed from `startSlowMotionDelay` on; 1 unless the clip has a release after that time.
    static float GetAnimSpeedAfterLatency(const AnimationClip& clip, float startSlowMotionDelay,
                                          int roundTripMilliseconds);
};

}  // namespace brix

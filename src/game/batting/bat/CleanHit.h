#pragma once

#include "engine/math/Vector.h"

namespace brix {

/// How high a fully open face sends a clean drive or pull, in degrees above the ground.
inline constexpr float kOpenFaceRise = 35;

/// The face of the bat as it meets the ball.
struct BatFace {
    /// 0 closed to 1 open.
    float opening = 0;
    /// How fast the bat swings on, on the scale on which 1 opens the face fully. A swing that comes late to the ball
    /// meets it fast with a closed face.
    float pace = 0;
};

/// Where a clean hit flies off that face. Fully open, it goes on along the level part of `line`, the way of the swing,
/// rising by `openRise` degrees. As the face closes it goes lower and straighter, until a closed face plays it down in
/// front of the batsman and back down the pitch: steeply when the bat is still, less so when it swings.
Vector3 CleanHitDirection(Vector3 line, BatFace face, float openRise = kOpenFaceRise);

}  // namespace brix

#pragma once

#include "engine/math/Vector.h"

namespace brix {

/// How high a fully open face sends a clean drive or pull, in degrees above the ground.
inline constexpr float kOpenFaceRise = 35;

/// Where a clean hit flies off a face of that opening, from 0 closed to 1 open. Fully open, it goes on along the level
/// part of `line`, the way of the swing, rising by `openRise` degrees. As the face closes it goes lower and straighter,
/// until a closed face plays it down in front of the batsman and back down the pitch.
Vector3 CleanHitDirection(Vector3 line, float opening, float openRise = kOpenFaceRise);

}  // namespace brix

#pragma once

#include "engine/math/Vector.h"

namespace brix {

/// The batsman's walk about the crease, in a match and in the tutorial.
namespace Footwork {

inline constexpr char kWalkTrigger[] = "TriggerLowerWalk";
inline constexpr char kBlendX[] = "LowerBlendX";
inline constexpr char kBlendY[] = "LowerBlendY";

/// Where he stands after walking `distance` times the stick's direction, as seen from the front camera, within the box
/// between two corners. His height stays.
constexpr Vector3 Step(Vector3 position, Vector2 stick, float distance, Vector3 min, Vector3 max) {
    const Vector3 moved = Lerp(position, position - Vector3{stick.x, 0, stick.y}, distance);
    return {math::Clamp(moved.x, min.x, max.x), position.y, math::Clamp(moved.z, min.z, max.z)};
}

/// From 1 at the box's leg-side edge to -1 at its off-side edge.
constexpr float SidewaysBlend(float x) {
    constexpr float kLegSideReach = 0.7F;
    return x < 0 ? -x / kLegSideReach : -x;
}

}  // namespace Footwork

}  // namespace brix

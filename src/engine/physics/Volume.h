#pragma once

#include <array>
#include <optional>

#include "engine/math/Vector.h"

namespace brix {

class Collider;

/// A collider's shape in the world: a box grown by a radius. A sphere is such a box without extent, and a capsule one
/// with extent along a single axis.
struct Volume {
    static Volume Of(const Collider& collider);
    static Volume Between(const Volume& from, const Volume& to, float t);

    /// The nearest point of the box, before it is grown.
    Vector3 ClosestCorePoint(Vector3 point) const;
    bool Touches(const Volume& sphere) const;

    Vector3 center;
    std::array<Vector3, 3> halfAxes{};
    float radius = 0;
    /// The radius of a sphere that holds the whole volume.
    float reach = 0;
    bool isCollapsed = false;
};

/// When, from 0 to 1, a moving sphere first touches a moving volume.
std::optional<float> FirstTouch(const Volume& sphereFrom, const Volume& sphereTo, const Volume& from, const Volume& to);

}  // namespace brix

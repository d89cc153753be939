/*
 * Turns colliders into world-space volumes and finds when a moving sphere meets one. Volume::Of
 * builds a volume from a collider's shape and its object's world matrix. FirstTouch takes the
 * volumes at both ends of a movement, blends them with Between and tests each blend with Touches,
 * which measures from the sphere's centre to ClosestCorePoint.
 */
#include "engine/physics/Volume.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"

namespace brix {
namespace {

constexpr float kCollapsedScale = 1e-4F;
constexpr float kShortestProbe = 0.005F;
constexpr float kMostProbes = 512;

}  // namespace

Volume Volume::Of(const Collider& collider) {
    const Matrix world = collider.gameObject->WorldMatrix();
    const Vector3 scale{world.x.Length(), world.y.Length(), world.z.Length()};
    Volume volume{world.Point(collider.center)};
    switch (collider.shape) {
        // The largest scale keeps the sphere round: radius 0.5 under scale (1, 2, 1) becomes 1.
        case Collider::Shape::Sphere: volume.radius = collider.radius * std::max({scale.x, scale.y, scale.z}); break;
        case Collider::Shape::Box:
            volume.halfAxes = {world.x * (collider.size.x / 2), world.y * (collider.size.y / 2),
                               world.z * (collider.size.z / 2)};
            break;
        case Collider::Shape::Capsule:
            volume.radius = collider.radius * std::max(scale.x, scale.z);
            // The height includes the round caps, so height 2 with radius 0.5 leaves a core of 0.5
            // each way. Too small a height gives a plain sphere.
            volume.halfAxes[1] = world.y.Normalized() * std::max(collider.height * scale.y / 2 - volume.radius, 0.0F);
            break;
    }
    float squared = 0;
    for (const Vector3& axis : volume.halfAxes) squared += axis.LengthSquared();
    volume.reach = std::sqrt(squared) + volume.radius;
    volume.isCollapsed = std::min({scale.x, scale.y, scale.z}) < kCollapsedScale || !volume.center.IsFinite();
    return volume;
}

Volume Volume::Between(const Volume& from, const Volume& to, float t) {
    // Starting from the end volume means that reach and isCollapsed are the end's, not blended.
    Volume volume = to;
    volume.center = Lerp(from.center, to.center, t);
    for (std::size_t i = 0; i < 3; ++i) volume.halfAxes[i] = Lerp(from.halfAxes[i], to.halfAxes[i], t);
    volume.radius = math::Lerp(from.radius, to.radius, t);
    return volume;
}

Vector3 Volume::ClosestCorePoint(Vector3 point) const {
    Vector3 closest = center;
    for (const Vector3& axis : halfAxes) {
        const float squared = axis.LengthSquared();
        // The quotient counts in half axes, so clamping to 1 either way stops at the faces. An
        // axis of no length would divide by zero.
        if (squared > 0) closest += axis * math::Clamp(Dot(point - center, axis) / squared, -1.0F, 1.0F);
    }
    return closest;
}

bool Volume::Touches(const Volume& sphere) const {
    const float gap = radius + sphere.radius;
    return (ClosestCorePoint(sphere.center) - sphere.center).LengthSquared() <= gap * gap;
}

std::optional<float> FirstTouch(const Volume& sphereFrom, const Volume& sphereTo, const Volume& from,
                                const Volume& to) {
    const Vector3 apart = sphereTo.center - to.center;
    const Vector3 path = apart - (sphereFrom.center - from.center);
    const float reach = std::max(from.reach, to.reach) + std::max(sphereFrom.reach, sphereTo.reach);
    // Twice the sum of two squares is at least the square of their sum, so this drops only pairs
    // too far apart to have met: reach 1 and path 3 allow 4, and the test lets through up to about
    // 4.47.
    if (apart.LengthSquared() > 2 * (reach * reach + path.LengthSquared())) return std::nullopt;

    // Probes a quarter of the sphere's radius apart cannot step over anything, however thin.
    float travel = path.Length();
    // A volume that turns or grows on the spot sweeps space too, so the movement of its half axes
    // counts as travel.
    for (std::size_t i = 0; i < 3; ++i) travel += Distance(from.halfAxes[i], to.halfAxes[i]);
    const float spacing = std::max(sphereTo.radius / 4, kShortestProbe);
    const int probes = static_cast<int>(math::Clamp(std::ceil(travel / spacing), 1.0F, kMostProbes));
    // Starting at 1 leaves the touch at time 0 untested. With travel 2 and sphere radius 1 the
    // spacing is 0.25, which gives 8 probes, and the result is a multiple of 0.125.
    for (int probe = 1; probe <= probes; ++probe) {
        const float t = static_cast<float>(probe) / static_cast<float>(probes);
        if (Volume::Between(from, to, t).Touches(Volume::Between(sphereFrom, sphereTo, t))) return t;
    }
    return std::nullopt;
}

}  // namespace brix

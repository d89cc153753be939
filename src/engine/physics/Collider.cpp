/*
 * Builds sphere, box and capsule colliders and keeps the physics world's list in step with them:
 * enabling one adds it, disabling one removes it. ClosestPoint works on a Volume, a core widened
 * by a radius, made afresh at each call.
 */
#include "engine/physics/Collider.h"

#include "engine/core/EngineState.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"

namespace brix {

Collider& Collider::AddSphere(GameObject& object, float radius, Vector3 center) {
    // Built as a capsule of height 0, so that the height does not stay at its default of 2.
    Collider& collider = AddCapsule(object, radius, 0, center);
    collider.shape = Shape::Sphere;
    return collider;
}

Collider& Collider::AddBox(GameObject& object, Vector3 size, Vector3 center) {
    auto& collider = object.Add<Collider>();
    collider.size = size;
    collider.center = center;
    return collider;
}

Collider& Collider::AddCapsule(GameObject& object, float radius, float height, Vector3 center) {
    auto& collider = object.Add<Collider>();
    collider.shape = Shape::Capsule;
    collider.radius = radius;
    collider.height = height;
    collider.center = center;
    return collider;
}

bool Collider::HasTag(std::string_view tag) const {
    return gameObject->tag == tag;
}

Vector3 Collider::ClosestPoint(Vector3 point) const {
    const Volume volume = Volume::Of(*this);
    // Starting at the core and going at most the radius ends at `point` if it lies inside, else on
    // the surface.
    return MoveTowards(volume.ClosestCorePoint(point), point, volume.radius);
}

void Collider::Teleported() {
    EngineState<PhysicsWorld>().MarkTeleported(*this);
}
void Collider::OnEnable() {
    EngineState<PhysicsWorld>().Add(*this);
}
void Collider::OnDisable() {
    EngineState<PhysicsWorld>().Remove(*this);
}

}  // namespace brix

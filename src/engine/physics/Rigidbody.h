#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace brix {

enum class ForceMode { Force, Acceleration, Impulse };

/// Makes its object a ball that flies, bounces and rolls. It bounces only if the object has a sphere Collider that is
/// not a trigger, and only off other colliders that are not.
class Rigidbody : public Component {
public:
    static constexpr Vector3 kGravity{0, -9.81F, 0};

    Vector3 velocity;
    float mass = 1;
    bool useGravity = true;
    /// A kinematic body is moved only by others.
    bool isKinematic = false;
    /// The share of the speed into a surface that comes back out of it.
    float restitution = 0.5F;
    /// The share of the speed along a surface that survives a bounce.
    float bounceGrip = 1;
    float rollingDeceleration = 0;

    /// An impulse changes the velocity at once; a force or an acceleration acts during the next physics step.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);

private:
    friend class PhysicsWorld;

    void OnEnable() override;
    void OnDisable() override;

    Vector3 acceleration;
};

}  // namespace brix

#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace brix {

/// A shape that follows its object. Spheres are the things that move: each is tested against every other collider,
/// while two boxes or capsules never meet. Hooks go to the components of both objects.
///
/// Triggers are swept from the place of the last physics step, earliest entry first, so nothing is too thin to be
/// noticed. A jump faster than any ball, or a re-activation, is not swept. A shape scaled to nothing touches nothing.
class Collider : public Component {
public:
    enum class Shape { Sphere, Box, Capsule };

    Shape shape = Shape::Box;
    Vector3 center;
    Vector3 size = Vector3::One();
    float radius = 0.5F;
    /// Of a capsule, along local y, caps included.
    float height = 2;
    /// A pair with a trigger in it gives trigger hooks; a Rigidbody bounces off a pair without one.
    bool isTrigger = true;

    static Collider& AddSphere(GameObject& object, float radius, Vector3 center = {});
    static Collider& AddBox(GameObject& object, Vector3 size, Vector3 center = {});
    static Collider& AddCapsule(GameObject& object, float radius, float height, Vector3 center = {});

    bool HasTag(std::string_view tag) const;
    /// The point of this shape that is nearest to `point`, which is `point` itself when that lies inside.
    Vector3 ClosestPoint(Vector3 point) const;
    /// Marks a move as a jump, however short, so that the way to the new place is not swept.
    void Teleported();

private:
    void OnEnable() override;
    void OnDisable() override;
};

struct Collision {
    Collider& other;
    Vector3 point;
    /// Points towards the body that bounced.
    Vector3 normal;
};

}  // namespace brix

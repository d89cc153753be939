#pragma once

#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

namespace brix {

/// Pulls the rigid body of its object down, on top of any gravity that the body itself uses.
class ExtraGravity : public Component {
public:
    float ballGravity = 9.81F;

private:
    void OnCreate() override { rb = gameObject->Get<Rigidbody>(); }
    void OnPhysicsStep() override { rb->AddForce(Vector3::Up() * -ballGravity, ForceMode::Acceleration); }

    Ref<Rigidbody> rb;
};

}  // namespace brix

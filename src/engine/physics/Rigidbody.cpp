/*
 * Turns pushes into velocity or stored acceleration, and keeps the body listed in PhysicsWorld
 * while it is enabled.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/EngineState.h"
#include "engine/physics/PhysicsWorld.h"

namespace brix {

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (isKinematic) return;
    switch (mode) {
        case ForceMode::Force: acceleration += force / mass; break;
        // Mass plays no part here, whereas a force of 6 on mass 2 adds 3.
        case ForceMode::Acceleration: acceleration += force; break;
        case ForceMode::Impulse: velocity += force / mass; break;
    }
}

void Rigidbody::OnEnable() {
    EngineState<PhysicsWorld>().Add(*this);
}
void Rigidbody::OnDisable() {
    EngineState<PhysicsWorld>().Remove(*this);
}

}  // namespace brix

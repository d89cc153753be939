/*
 * Forwards the segment query to the PhysicsWorld kept in the engine's state.
 */
#include "engine/physics/Raycast.h"

#include "engine/core/EngineState.h"
#include "engine/physics/PhysicsWorld.h"

namespace brix {

Ref<Collider> Raycast(Vector3 from, Vector3 to) {
    return EngineState<PhysicsWorld>().Raycast(from, to);
}

}  // namespace brix

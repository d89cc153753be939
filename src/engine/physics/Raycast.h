#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace brix {

class Collider;

/// The first active collider, trigger or not, on the straight way between two points.
Ref<Collider> Raycast(Vector3 from, Vector3 to);

}  // namespace brix

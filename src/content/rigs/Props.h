#pragma once

#include <string>

#include "engine/math/Color.h"

namespace brix {

class Animator;
class GameObject;
class MeshRenderer;

namespace Rigs {

/// A white ball of radius 0.07 with a shadow, on a new object of that name.
MeshRenderer& AddBall(GameObject* parent, std::string name);

/// A wicket that stands on the animator's object, with the off stump at +x. The triggers "LegStump", "MiddleStump"
/// and "OffStump" send that stump and the bails flying towards -z; "Idle" puts them back.
Animator& AddStumps(GameObject* parent, std::string name);

/// A target that lies just above the ground at its object's place, about 0.7 across.
MeshRenderer& AddBounceMarker(GameObject* parent, std::string name, Color color = Color::Hex(0xFF3B30));

/// A golden trophy, 0.8 high, standing on its object.
GameObject& AddCup(GameObject* parent);

}  // namespace Rigs

}  // namespace brix

#pragma once

#include "engine/math/Vector.h"

namespace brix {

class GameObject;
class ParticleSystem;

/// The game's particle effects. Each is a new child of `parent` at a local position, and plays while it is shown.
namespace Effects {

/// Shells that burst within about 6 units of the position; meant for the sky above the stands.
ParticleSystem& AddFireworks(GameObject& parent, Vector3 position);
/// Paper that rains on an area of about 10 by 10 units; meant for a height of about 6.
ParticleSystem& AddConfetti(GameObject& parent, Vector3 position);
/// One flash of sparks, where bat meets ball.
ParticleSystem& AddContactBurst(GameObject& parent, Vector3 position = {});

}  // namespace Effects

}  // namespace brix

#pragma once

#include "engine/core/Ref.h"

namespace brix {

class GameObject;
class TransitionScreenPreMatch;

/// Adds the overlay between the balls of a two-player match to the scene being built: above screens, below popups, and
/// stopping no touch.
void AddBallTransition();

/// The overlay that hides the load of a two-player match. It stops touches while it is shown.
Ref<TransitionScreenPreMatch> AddPreMatchTransition(GameObject& loadingScreen);

}  // namespace brix

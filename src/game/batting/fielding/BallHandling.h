#pragma once

#include "engine/math/Vector.h"

namespace brix {

class Animator;
class GameObject;

/// What the fielders and the keeper have in common when they take a ball.
namespace BallHandling {

/// For the pass in which the animator takes its goals.
void ReachWithBothHands(Animator& animator, const GameObject& ball);
/// Shows the display ball in a hand.
void Hold(GameObject& displayBall, GameObject& finger, Vector3 localPosition);
/// Turns a figure towards the ground below a point.
void Face(GameObject& figure, Vector3 point);

}  // namespace BallHandling

}  // namespace brix

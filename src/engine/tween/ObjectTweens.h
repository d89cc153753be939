#pragma once

#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/tween/Tween.h"

namespace brix {

class GameObject;

enum class Axis { X, Y, Z };

/// Tweens of an object's place. Their target is the object.
namespace Tweens {

Tween Move(GameObject& object, Vector3 to, float duration);
Tween Move(GameObject& object, Axis axis, float to, float duration);
Tween LocalMove(GameObject& object, Vector3 to, float duration);
Tween LocalMove(GameObject& object, Axis axis, float to, float duration);
/// From the current world position through `waypoints`, along a Catmull-Rom curve at an even pace.
Tween Path(GameObject& object, std::vector<Vector3> waypoints, float duration);

/// To Euler angles, the shortest way round.
Tween Rotate(GameObject& object, Vector3 to, float duration);
Tween LocalRotate(GameObject& object, Vector3 to, float duration);
/// Adds `degrees` to the local Euler angles, full turns included.
Tween Spin(GameObject& object, Vector3 degrees, float duration);

Tween Scale(GameObject& object, Vector3 to, float duration);
Tween Scale(GameObject& object, float to, float duration);

/// A swing of `strength` that dies away and ends where it began; `vibrato` is half swings a second.
Tween PunchScale(GameObject& object, Vector3 strength, float duration, int vibrato = 10);
Tween PunchPosition(GameObject& object, Vector3 strength, float duration, int vibrato = 10);

}  // namespace Tweens

}  // namespace brix

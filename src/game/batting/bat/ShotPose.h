#pragma once

#include <string_view>

#include "engine/math/Vector.h"
#include "game/frame/state/ShotType.h"

namespace brix {

class Animator;

/// The geometry of the shots, shared by every bat controller: where the swing is centred and which way it finishes.
namespace ShotPose {

inline constexpr char blendInX[] = "UpperBlendX";
inline constexpr char blendInY[] = "UpperBlendY";

/// Feeds a stick direction to the blend of the upper body.
void SetBlend(Animator& animator, Vector2 stick);
/// The stick's direction at the top of the shot's backlift; zero for no shot.
Vector2 Backlift(ShotType shot);
/// How far through the shot's sweep a stick direction is: 0 at the backlift to 1 at the far rim.
float SweepProgress(ShotType shot, Vector2 stick);
/// The world Euler angles of the swing's centre.
Vector3 CentreRotation(ShotType shot);
/// The centre's local position when the shot is chosen.
Vector3 CentreAtBacklift(ShotType shot);
/// The centre's local position for a stick direction. What the shot does not steer stays as in `current`.
Vector3 CentreFromStick(ShotType shot, Vector2 stick, Vector3 current);
/// Which of its three follow-throughs a shot plays: -1 for top or left, 0 for middle, 1 for bottom or right.
int FollowThroughThird(ShotType shot, Vector2 stick);
/// The shot's name as its follow-through triggers begin: "Pull" for `Pulls`.
std::string_view Family(ShotType shot);
/// The clip of the batsman's animator that a shot's follow-through replaces.
std::string_view FollowThroughSlot(ShotType shot);
/// The stick direction as the two angles, before scaling, at which the bat's tip lies on its sphere.
Vector2 SphereAngles(ShotType shot, Vector2 stick, bool isFrontCamera);

}  // namespace ShotPose

}  // namespace brix

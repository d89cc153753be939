#pragma once

#include <string_view>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "game/frame/state/ShotType.h"

namespace brix {

class Animator;

/// The geometry of the shots, shared by every bat controller: where the swing is centred and which way it finishes.
namespace ShotPose {

inline constexpr char blendInX[] = "UpperBlendX";
inline constexpr char blendInY[] = "UpperBlendY";

/// Places along the hitting bat's face, out from the swing's pivot: the blade runs from the top to the bottom.
inline constexpr float kBladeTop = 0.1F;
inline constexpr float kBladeMiddle = 0.6F;
inline constexpr float kBladeBottom = 1.1F;

/// A stick direction seen along a shot: `along` runs from 1 at the backlift to -1 at the far rim, `across` square to
/// it.
struct Sweep {
    float along = 1;
    float across = 0;
};

/// Feeds a stick direction to the blend of the upper body.
void SetBlend(Animator& animator, Vector2 stick);
/// The stick's direction at the top of the shot's backlift; zero for no shot.
Vector2 Backlift(ShotType shot);
/// Drives are swept up and down the stick, pulls and cuts across it.
bool IsUpright(ShotType shot);
Sweep SweepOf(ShotType shot, Vector2 stick);
/// How far through its stroke a place of the sweep is: 0 at the backlift to 1 at the far rim.
float Progress(Sweep sweep);
/// How far through the shot's sweep a stick direction is.
float SweepProgress(ShotType shot, Vector2 stick);
/// The turn of the hitting bat's swing about the centre, at a place of the sweep; past the centre it swings on
/// `through` times as far.
Quaternion SwingTurn(ShotType shot, Sweep sweep, float through = 1);
/// How far out along the blade from the swing's pivot the hitting bat is, at a place of the sweep.
float BladeReach(Sweep sweep);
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

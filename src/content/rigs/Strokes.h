#pragma once

#include <array>
#include <optional>

#include "engine/animation/AnimatorController.h"

namespace brix {

class Animator;
class Model;

/// The five shot families as animation. A stroke is not timed: the stick's position is the position of bat and body.
namespace Strokes {

enum class Family { Drive, Pull, Cut, PullDrive, CutDrive };
inline constexpr std::array kFamilies{Family::Drive, Family::Pull, Family::Cut, Family::PullDrive, Family::CutDrive};

/// In a match the bat controller places the centre of the swing; in the tutorial the clips must do it themselves.
enum class Centre { PlacedByController, PlacedByClips };

inline constexpr const char* kSwingNode = "batSwing";
inline constexpr const char* kBatNode = "bat";

/// With the centre placed by the clips, as in the tutorial, each stroke meets the tutorial's ball before the stick has
/// come to its centre.
ControllerPtr BodyController(const Model& batsman, Centre centre);
ControllerPtr SwingController(Centre centre);

/// How far through its stroke the hitting bat's swing is, from 0 at the backlift to 1 at the far rim of the stick; none
/// while it is not in a stroke.
std::optional<float> SweepProgress(const Animator& swing);

/// `third` is -1, 0 or 1, as in the name of its trigger: left to right for drives, top to bottom for pulls and cuts.
ClipPtr FollowThrough(const Model& batsman, Family family, int third);

}  // namespace Strokes

}  // namespace brix

#include "content/rigs/Strokes.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "content/rigs/StateMachine.h"
#include "engine/animation/Animator.h"
#include "engine/render/Model.h"
#include "game/batting/bat/ShotPose.h"

namespace brix::Strokes {
namespace {

using Rigs::StateMachine;
using ShotPose::Progress;
using ShotPose::Sweep;

constexpr float kIntoShotSeconds = 0.07F;
constexpr float kIntoFollowThroughSeconds = 0.04F;
constexpr float kIntoStanceSeconds = 0.22F;
constexpr float kIntoWalkSeconds = 0.12F;

/// How far through its sweep, from 0 at the backlift to 1 at the far rim, the stick is when a stroke meets the
/// tutorial's ball, unless the stroke says otherwise: short of the centre, so that a drag that takes the stick there
/// from the backlift has met it.
constexpr float kMeetsAtStick = 0.3F;

/// A place of the stick's sweep moved to a place of the stroke, on the same scale.
struct Bend {
    float stick = kMeetsAtStick;
    float stroke = kMeetsAtStick;
};

/// How far through a stroke, on the same scale, the tutorial's ball is met: by the blade that the figure's clips carry,
/// and by the swing that hits. The tutorial bends the stick's sweep so that both come where the stick is at `stick`; a
/// stroke met at that same place is not bent.
struct Meeting {
    float seen = kMeetsAtStick;
    float hitting = kMeetsAtStick;
    float stick = kMeetsAtStick;

    Bend Seen() const { return {stick, seen}; }
    Bend Hitting() const { return {stick, hitting}; }
};

/// The single stick's base is 400 units wide for a pull or a cut, against 300 high for a drive. A short flick of 90
/// units, of which the first quarter picks the shot, has taken it less than a fifth of the way from the backlift when
/// the finger lifts, sideways, and less than a quarter downwards.
constexpr float kSidewaysMeetsAtStick = 0.12F;
constexpr float kDownwardMeetsAtStick = 0.16F;

/// Where the swing is centred when no controller places it: at the backlift, the stick's centre and the far rim.
struct CentrePath {
    Vector3 turn;
    float pivot = 0;
    std::array<Vector3, 3> places;
    /// The tutorial's ball waits well forward of a pull, so that swing goes further past the stick's centre.
    float throughScale = 1;
};

struct Stroke {
    const char* name;
    /// Its name is the state, and the trigger, of its swing.
    ShotType shot;
    /// The clip name under which the bat controller swaps in this family's follow-through.
    const char* slot;
    CentrePath centre;
    Meeting meeting;
};

constexpr std::array<Vector3, 3> kDrivePlaces{{{0, 0.9F, 0}, {0, 1.4F, 1}, {0, 1.62F, 0.3F}}};

// The meetings are measured on the tutorial's balls that wait at mid height.
constexpr std::array<Stroke, kFamilies.size()> kStrokes{{
    {"Drive",
     ShotType::Drives,
     "Drive_Follow_Thru_-1_-1",
     {{120, 0, -90}, 0.3F, kDrivePlaces},
     {0.72F, 0.85F, kDownwardMeetsAtStick}},
    {"Pull",
     ShotType::Pulls,
     "Pull_Follow_Thru_1_1",
     {{0, 60, 0}, 0.4F, {{{0.2F, 1.12F, 0.03F}, {-0.39F, 1.12F, 0.13F}, {-0.3F, 1.12F, 0}}}, 1.3F},
     {0.78F, 0.79F, kSidewaysMeetsAtStick}},
    {"Cut",
     ShotType::Cuts,
     "Cut_Follow_Thru_-1_1",
     {{0, 170, 0}, 0.2F, {{{0, 1.1F, -0.5F}, {0.3F, 1.1F, 0}, {0.2F, 1.1F, 0.2F}}}},
     {0.6F, 0.7F, kSidewaysMeetsAtStick}},
    {"PullDrive", ShotType::PullDrives, "Drive_Follow_Thru_1_-1", {{120, 0, -70}, 0.3F, kDrivePlaces}},
    {"CutDrive", ShotType::CutDrives, "Cut_Follow_Thru_-1_1", {{120, 0, -100}, 0.3F, kDrivePlaces}},
}};

const Stroke& StrokeOf(Family family) {
    return kStrokes[static_cast<std::size_t>(family)];
}

/// The sweep with the bend's place of the stick moved to its place of the stroke, and the rest of it stretched to fit.
Sweep Bent(Sweep sweep, Bend meets) {
    const float stick = Progress(sweep);
    const float stroke = stick < meets.stick ? meets.stroke * stick / meets.stick
                                             : math::Lerp(meets.stroke, 1, math::InverseLerp(meets.stick, 1, stick));
    return {1 - 2 * stroke, sweep.across};
}

Sweep ReadSweep(const Stroke& stroke, const Animator& animator, Bend meets) {
    const Vector2 stick{animator.GetFloat(ShotPose::blendInX), animator.GetFloat(ShotPose::blendInY)};
    return Bent(ShotPose::SweepOf(stroke.shot, stick), meets);
}

/// The stroke's meeting with the tutorial's ball, or one that bends nothing.
Meeting MeetingOf(const Stroke& stroke, Centre centre) {
    return centre == Centre::PlacedByClips ? stroke.meeting : Meeting{};
}

Vector3 Blend(Vector3 from, Vector3 to, float share) {
    return Lerp(from, to, share);
}

Quaternion Blend(Quaternion from, Quaternion to, float share) {
    return Slerp(from, to, share);
}

/// The value at a share of the way through evenly spaced keys.
template <class Values>
auto Along(const Values& values, float share) {
    const float place = share * static_cast<float>(values.size() - 1);
    const std::size_t key = std::min(static_cast<std::size_t>(place), values.size() - 2);
    return Blend(values[key], values[key + 1], place - static_cast<float>(key));
}

/// Makes the stick steer one kind of track. The three sweeps of a family key the same nodes in the same order.
template <class T>
void Steer(AnimationClip& steered, std::vector<AnimationTrack<T>> AnimationClip::*tracks,
           const std::array<ClipPtr, 3>& sweeps, const Stroke& stroke, Bend meets) {
    for (std::size_t i = 0; i < (*sweeps[1].*tracks).size(); ++i) {
        const auto pose = [sweeps, tracks, i, &stroke, meets](float /*time*/, const Animator& animator) {
            const Sweep sweep = ReadSweep(stroke, animator, meets);
            const auto in = [&](const ClipPtr& clip) { return Along((*clip.*tracks)[i].values, Progress(sweep)); };
            return Blend(in(sweeps[1]), in(sweeps[sweep.across < 0 ? 0 : 2]), std::abs(sweep.across));
        };
        (steered.*tracks).push_back({.node = (*sweeps[1].*tracks)[i].node, .function = pose});
    }
}

ClipPtr BodySwing(const Model& batsman, const Stroke& stroke, Centre centre) {
    const auto sweep = [&](int side) { return batsman.Clip(fmt::format("{}Swing_{}", stroke.name, side)); };
    const std::array sweeps{sweep(-1), sweep(0), sweep(1)};
    AnimationClip clip{.name = fmt::format("{}Swing", stroke.name), .length = 1, .loop = true};
    const Bend meets = MeetingOf(stroke, centre).Seen();
    Steer(clip, &AnimationClip::positions, sweeps, stroke, meets);
    Steer(clip, &AnimationClip::rotations, sweeps, stroke, meets);
    return std::make_shared<AnimationClip>(std::move(clip));
}

/// Keys the swing node by the stick, or holds it at one place of the sweep.
ClipPtr BatSwing(const Stroke& stroke, Centre centre, std::optional<Sweep> held = {}) {
    const auto sweepOf = [&stroke, held, meets = MeetingOf(stroke, centre).Hitting()](const Animator& animator) {
        return held ? *held : ReadSweep(stroke, animator, meets);
    };
    const auto turn = [&stroke, centre, sweepOf](float /*time*/, const Animator& animator) {
        const Sweep sweep = sweepOf(animator);
        if (centre == Centre::PlacedByController) return ShotPose::SwingTurn(stroke.shot, sweep);
        return Quaternion::Euler(stroke.centre.turn) *
               ShotPose::SwingTurn(stroke.shot, sweep, stroke.centre.throughScale);
    };
    const auto place = [&stroke, sweepOf, turn](float time, const Animator& animator) {
        return Along(stroke.centre.places, Progress(sweepOf(animator))) +
               turn(time, animator) * Vector3::Forward() * stroke.centre.pivot;
    };
    AnimationClip clip{.name = fmt::format("{}Bat", stroke.name), .length = 1, .loop = true};
    const auto bat = [sweepOf](float /*time*/, const Animator& animator) {
        return Vector3{0, 0, ShotPose::BladeReach(sweepOf(animator))};
    };
    clip.rotations.push_back({.node = kSwingNode, .function = turn});
    if (centre == Centre::PlacedByClips) {
        clip.positions.push_back({.node = kSwingNode, .function = place});
    } else {
        // The tutorial's bat carries the trigger that meets its balls, so only a match's bat slides along the blade.
        clip.positions.push_back({.node = kBatNode, .function = bat});
    }
    return std::make_shared<AnimationClip>(std::move(clip));
}

void AddIdle(StateMachine& machine, ClipPtr clip, float fade) {
    machine.Add("Idle", std::move(clip), {"Idle", "UpperIdle", "BFIdle", "FFIdle", "TriggerLowerIdle"}, fade);
}

void AddSwing(StateMachine& machine, const Stroke& stroke, ClipPtr clip, float fade) {
    const std::string shot{ToString(stroke.shot)};
    machine.Add(shot, std::move(clip), {shot, "BF" + shot, "FF" + shot}, fade);
}

void AddFollowThrough(StateMachine& machine, const Stroke& stroke, ClipPtr clip, float fade) {
    const std::string name = std::string(stroke.name) + "FollowThru";
    machine.Add(name, std::move(clip), {name + "_-1", name + "_0", name + "_1"}, fade);
}

AnimatorState Footwork(const Model& batsman) {
    AnimatorState state{.name = "Footwork", .blendX = "LowerBlendX", .blendY = "LowerBlendY"};
    for (const int side : {-1, 0, 1}) {
        state.blend.push_back({batsman.Clip(fmt::format("Footwork_{}", side), true), {static_cast<float>(side), 0}});
    }
    return state;
}

}  // namespace

ClipPtr FollowThrough(const Model& batsman, Family family, int third) {
    const Stroke& stroke = StrokeOf(family);
    return batsman.Clip(fmt::format("{}Finish_{}", stroke.name, ShotPose::IsUpright(stroke.shot) ? third : -third));
}

std::optional<float> SweepProgress(const Animator& swing) {
    for (const Stroke& stroke : kStrokes) {
        if (swing.IsInState(ToString(stroke.shot))) return Progress(ReadSweep(stroke, swing, Bend{}));
    }
    return std::nullopt;
}

ControllerPtr BodyController(const Model& batsman, Centre centre) {
    StateMachine machine;
    AddIdle(machine, batsman.Clip("Stance", true), kIntoStanceSeconds);
    machine.Add(Footwork(batsman), {"TriggerLowerWalk"}, kIntoWalkSeconds);
    for (const Family family : kFamilies) {
        const Stroke& stroke = StrokeOf(family);
        auto slot = std::make_shared<AnimationClip>(*FollowThrough(batsman, family, 0));
        slot->name = stroke.slot;
        AddSwing(machine, stroke, BodySwing(batsman, stroke, centre), kIntoShotSeconds);
        AddFollowThrough(machine, stroke, slot, kIntoFollowThroughSeconds);
    }
    return machine.Build();
}

ControllerPtr SwingController(Centre centre) {
    // No fades: the bat that hits has to follow the thumb in the same frame.
    StateMachine machine;
    // In a match it rests where the thumb left it: the ball may pass it a moment after a flick has ended.
    AddIdle(machine,
            centre == Centre::PlacedByClips ? BatSwing(StrokeOf(Family::Drive), centre, Sweep{.along = 1}) : nullptr,
            0);
    for (const Stroke& stroke : kStrokes) {
        AddSwing(machine, stroke, BatSwing(stroke, centre), 0);
        AddFollowThrough(machine, stroke, BatSwing(stroke, centre, Sweep{.along = -1}), 0);
    }
    return machine.Build();
}

}  // namespace brix::Strokes

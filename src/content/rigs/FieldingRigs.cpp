/*
 * Builds the bowler, the keeper and the fielders, each from a model and a state machine made for
 * it, and returns the nodes that play needs, such as the hand that holds the ball. The trigger
 * names are the interface to the game, and often differ from the names of the clips they start.
 * Fielders also get a component that swaps their jersey's texture while their body is mirrored.
 */
#include "content/rigs/FieldingRigs.h"

#include <fmt/core.h>

#include "content/rigs/Props.h"
#include "content/rigs/StateMachine.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace brix::Rigs {
namespace {

constexpr int kBowlerLook = 2;
constexpr int kKeeperLook = 3;
constexpr Vector3 kTowardsStriker{0, 180, 0};
constexpr Vector3 kBallInHand{0, 0.05F, 0.016F};
constexpr float kBallInHandScale = 0.75F;
// Fielders count these bands from 1 and the keeper counts his rows from 0, in trigger and clip
// names alike.
constexpr int kHeightBands = 3;
constexpr int kKeeperColumns = 3;
constexpr float kIdleSpeedStep = 0.04F;
constexpr float kClaps = 3;

// Cross-fades, in seconds.
constexpr float kCut = 0;
constexpr float kSnap = 0.06F;
constexpr float kBrisk = 0.15F;
constexpr float kEasy = 0.35F;

/// Keeps a fielder's lettering readable. His left-hand dives and slides play the right-hand clips on a body mirrored in
/// x, which would print his number backwards, so meanwhile he wears the jersey's twin that is drawn for that body.
class ReadablePrint final : public Component {
public:
    Ref<SkinnedMeshRenderer> outfit;

    // Late, so that the frame's dive or stand-up has set his scale; the jersey may change under it at any time.
    void OnLateUpdate() override {
        if (!outfit) return;
        // A reference into the shared material, so the edits below change the texture for whatever
        // else uses that material.
        std::string& key = outfit->SharedMaterial().texture.key;
        if (!key.starts_with(kJerseyPrefix)) return;
        const Matrix world = outfit->gameObject->WorldMatrix();
        // The sign of this triple product tells handedness. Rotation leaves it alone, and a flip
        // of one axis turns it: with x at (-1, 0, 0) and y and z as usual it is -1. Using the
        // world matrix counts a flip on a parent too.
        const bool isMirrored = Dot(Cross(world.x, world.y), world.z) < 0;
        // Nothing to do when the key already fits the body. This also stops the suffix from being
        // added again on each frame of a dive.
        if (isMirrored == key.ends_with(kMirroredJerseySuffix)) return;
        if (isMirrored) {
            key += kMirroredJerseySuffix;
        } else {
            // Reached only when the key ends with the suffix, so the subtraction can't go below
            // zero. The string_view's size leaves out the closing null, which sizeof on an array
            // would count.
            key.resize(key.size() - std::string_view(kMirroredJerseySuffix).size());
        }
    }

private:
    static constexpr char kJerseyPrefix[] = "jersey_";
};

ControllerPtr BowlerController(const Model& model, const AnimationClip& runUp) {
    // The renaming is done on a copy, so the clip in the rig's list of run-ups keeps its name. The
    // copy brings the BallRelease event along.
    auto slot = std::make_shared<AnimationClip>(runUp);
    slot->name = "0_-1_3";
    StateMachine machine;
    machine.Add("1_Ball Juggle", model.Clip("Juggle", true), {"Stance"}, kBrisk);
    // The game moves the bowler's object as these two begin, so a fade would slide him.
    machine.Add("Runup", slot, {"Runup"}, kCut).Then("1_Ball Juggle");
    // Loops with nothing to follow, so it lasts until another trigger. The keeper's celebration
    // plays once and returns to Idle.
    machine.Add("Celebration", model.Clip("Jump", true), {"Celebration"}, kCut);
    return machine.Build();
}

ControllerPtr KeeperController(const Model& model) {
    StateMachine machine;
    machine.Add("Idle", model.Clip("Stand", true), {"Idle", "Stance_To_Idle"}, kEasy);
    machine.Add("Stance", model.Clip("Crouch", true), {"Stance", "Idle_To_Stance"}, kEasy);
    machine.Add("Call", model.Clip("Call"), {"WK_LongOff_Gesture"}, kBrisk).Then("Idle");
    machine.Add("Celebration", model.Clip("Jump"), {"Celebration"}, kBrisk).Then("Idle");
    machine.Add("Clap", model.Clip("Clap", true), {"CelebrationClap"}, kEasy).Then("Idle", kClaps);
    for (int column = 0; column < kKeeperColumns; ++column) {
        for (int row = 0; row < kHeightBands; ++row) {
            // Column 2 and row 0 give the state and trigger "Dive_2_0", which plays the clip
            // "Take_2_0". There are nine in all, and each needs its clip in the model.
            const std::string dive = fmt::format("Dive_{}_{}", column, row);
            machine.Add(dive, model.Clip(fmt::format("Take_{}_{}", column, row)), {dive}, kSnap).Then("Idle");
        }
    }
    return machine.Build();
}

ControllerPtr FielderController(const Model& model, float idleSpeed) {
    StateMachine machine;
    for (const auto& [idle, clip] : {std::pair{"Idle", "WalkIn"}, {"Idle2", "HandsOnKnees"}, {"Idle3", "Ready"}}) {
        // Only these three states run at idleSpeed, which differs between fielders so that they
        // don't sway in step.
        machine.Add({.name = idle, .clip = model.Clip(clip, true), .speed = idleSpeed}, {idle}, kBrisk);
    }
    machine.Add("Stand", model.Clip("Stand", true), {"Stand_After_Idle"}, kEasy);
    // RunBlend moves between the two clips: 0 is all jog, 1 all sprint, and 0.5 lies halfway.
    machine.Add({.name = "Run Blend Tree",
                 .blend = {{model.Clip("Jog", true), {0, 0}}, {model.Clip("Sprint", true), {1, 0}}},
                 .blendX = "RunBlend"},
                {"TriggerRun"}, kBrisk);

    // The trigger doubles as the state's name, so each may be used once. Every such action ends in
    // Stand, and the idles return only by their own triggers.
    const auto once = [&](const std::string& trigger, const std::string& clip, float fade) {
        machine.Add(trigger, model.Clip(clip), {trigger}, fade).Then("Stand");
    };
    once("RunToStop", "PullUp", kBrisk);
    once("ReachBoundary", "GiveUp", kBrisk);
    for (int band = 1; band <= kHeightBands; ++band) {
        once(fmt::format("Dive{}", band), fmt::format("Gather{}", band), kSnap);
        // Mind the crossed names: the trigger "Dive2" plays the clip "Gather2", while "R_Dive2"
        // plays "Dive2".
        once(fmt::format("R_Dive{}", band), fmt::format("Dive{}", band), kSnap);
    }
    once("SlideRight", "SlideRight", kSnap);
    once("B_Slide", "SlideBack", kSnap);
    once("Balloon", "HighCatch", kSnap);
    once("Turn90RunDiveMiss135Height", "Dive2", kSnap);
    once("CelebrationJump", "Jump", kEasy);
    // The walk-in clip again, but at normal speed and under its own trigger. It loops until
    // another trigger ends it.
    machine.Add("BackUp", model.Clip("WalkIn", true), {"NearToNearestFiedler"}, kBrisk);
    machine.Add("Clap", model.Clip("Clap", true), {"FielderCelebration"}, kEasy).Then("Stand", kClaps);
    machine.Add("ClapHigh", model.Clip("ClapHigh", true), {"Clap02"}, kEasy).Then("Stand", kClaps);
    return machine.Build();
}

}  // namespace

BowlerRig AddBowler(GameObject* parent) {
    const auto model = Model::Load("models/bowler.glb");
    BowlerRig rig{.bowler = GameObject::Create("Bowler", parent)};
    for (const char* runUp : {"RunUpFast", "RunUpOffSpin", "RunUpLegSpin"}) {
        // Each run-up carries the event at the same time, so the ball leaves the hand alike
        // whichever is played. Their order in the list is fast, off spin, leg spin.
        rig.runUps.push_back(model->Clip(runUp, false, {{"BallRelease", kReleaseTime}}));
    }
    // Has to follow the loop, since the controller starts from the first run-up and front() needs
    // a filled list.
    rig.figure =
        AddFigure(&*rig.bowler, *model, "BowlerModel", BowlerController(*model, *rig.runUps.front()), kBowlerLook);
    // The turn is on the figure alone, so the outer object, which the game moves, keeps its own
    // axes.
    rig.figure.object->SetLocalEulerAngles(kTowardsStriker);
    rig.rightIndex = Node(*rig.figure.object, "RightIndex");
    rig.releasingFinger = rig.rightIndex->AddChild("ReleasingFinger");
    // Hung from the finger, the ball follows the hand through every clip without further code.
    rig.ballInHand = AddBall(&*rig.rightIndex, "BallInHand");
    rig.ballInHand->gameObject->SetLocalPosition(kBallInHand);
    rig.ballInHand->gameObject->SetLocalScale(Vector3::One() * kBallInHandScale);
    return rig;
}

FielderRig AddKeeper(GameObject* parent) {
    const auto model = Model::Load("models/keeper.glb");
    const Figure figure = AddFigure(parent, *model, "WicketKeeper", KeeperController(*model), kKeeperLook);
    return {figure, Node(*figure.object, "RightPalm")};
}

FielderRig AddFielder(GameObject* parent, int number) {
    const auto model = Model::Load("models/fielder.glb");
    // Number 0 idles at speed 1 and number 5 at 1 + 0.04 * 5 = 1.2. The number also serves as his
    // look and as part of his object's name.
    const ControllerPtr controller = FielderController(*model, 1 + kIdleSpeedStep * static_cast<float>(number));
    const Figure figure = AddFigure(parent, *model, fmt::format("Fielder{}", number), controller, number);
    figure.object->Add<ReadablePrint>().outfit = figure.outfit;
    return {figure, Node(*figure.object, "RightIndex")};
}

}  // namespace brix::Rigs

/*
 * Plays small controllers frame by frame and checks the events a probe logs and the pose of its
 * child nodes. Use() installs the layers, runs one frame and drops the log, so later log checks
 * see just what their own test caused. Slide() makes clips of one second, so seconds of clip time
 * and passes of a loop are the same number.
 */
#include "ProbeTest.h"
#include "engine/animation/Animator.h"

namespace brix {
namespace {

/// Moves the node "arm" from the origin to `end` in one second.
ClipPtr Slide(std::string name, Vector3 end, std::vector<AnimationEvent> events = {}, bool loop = false) {
    return std::make_shared<AnimationClip>(
        AnimationClip{std::move(name), 1, loop, {{"arm", {0, 1}, {{}, end}}}, {}, {}, std::move(events)});
}

class Animation : public ProbeTest {
protected:
    void Use(std::vector<AnimatorLayer> layers) {
        animator.SetController(std::make_shared<AnimatorController>(AnimatorController{std::move(layers)}));
        Step();
        TakeLog();
    }

    // Comes before arm and animator because both are built from it, and members are initialised in
    // order of declaration.
    Probe& probe = AddProbe("body");
    GameObject& arm = probe.gameObject->AddChild("arm");
    Animator& animator = probe.gameObject->Add<Animator>();
};

TEST_F(Animation, EventsFireOnceHoweverFarAFrameSkips) {
    const std::vector<AnimationEvent> events{{"begins", 0}, {"middle", 0.5F}, {"ends", 1}};
    Use({{.states = {{"Idle"}, {"Once", Slide("slot", {})}, {"Loop", Slide("loop", {}, {{"step", 0.5F}}, true)}},
          .anyState = {{"Once", "Go"}}}});
    animator.OverrideClip("slot", Slide("real", {3, 0, 0}, events));
    // Once has no transition out, so the second Go enters it again from itself. At speed 500 a
    // frame of 1/60 s covers about 8 s of a one-second clip, yet each event must come once.
    for (const float speed : {1.0F, 500.0F}) {
        animator.speed = speed;
        animator.SetTrigger("Go");
        Run(2);
        EXPECT_THAT(TakeLog(), ElementsAre("body begins", "body middle", "body ends"));
        EXPECT_THAT(arm.LocalPosition(), IsAt(3, 0, 0));
    }
    // One step now covers 180 / 60 = 3 s of clip, so the loop passes 0.5 three times.
    animator.speed = 180;
    animator.Play("Base Layer.Loop");
    Step();
    EXPECT_THAT(log, ElementsAre("body step", "body step", "body step"));
}

TEST_F(Animation, TriggersLatchUntilConsumedOrReset) {
    Use({{.states = {{.name = "A", .transitions = {{.to = "B", .exitTime = 1}}},
                     {.name = "B", .transitions = {{"C", "Next"}, {"A", "Back"}}},
                     {.name = "C", .transitions = {{"A", "Next"}}}}}});
    animator.SetTrigger("Back");
    // A has no transition on Next, so the trigger must wait for B. C would lead back to A on the
    // same trigger, so resting in C shows that B used it up.
    animator.SetTrigger("Next");
    animator.SetTrigger("Unknown");
    animator.ResetTrigger("Back");
    Run(0.5);
    EXPECT_TRUE(animator.IsInState("A"));
    Run(1);
    EXPECT_TRUE(animator.IsInState("C"));

    probe.gameObject->SetActive(false);
    probe.gameObject->SetActive(true);
    EXPECT_TRUE(animator.IsInState("A"));
}

TEST_F(Animation, BlendsFollowTheirParametersAndMasksLimitALayer) {
    const AnimatorState blend{
        .name = "Blend",
        .blend = {{Slide("a", {}), {0, 0}}, {Slide("b", {4, 0, 0}), {1, 0}}, {Slide("c", {0, 4, 0}), {0, 1}}},
        .blendX = "X",
        .blendY = "Y"};
    Use({{.states = {blend}}, {.name = "Legs", .states = {{"Other", Slide("other", {9, 9, 9})}}, .mask = {"leg"}}});
    arm.SetLocalScale({2, 2, 2});
    // Y stays 0, so a weighs 0.75 and b 0.25, which gives x = 0.25 * 4 = 1. The mask of Legs
    // leaves out the arm, so the nines must not show.
    animator.SetFloat("X", 0.25F);
    Run(2);
    EXPECT_THAT(arm.LocalPosition(), IsAt(1, 0, 0));
    EXPECT_THAT(arm.LocalScale(), IsAt(2, 2, 2));
}

TEST_F(Animation, HandsReachAndTheHeadTurnsOnlyWhileAsked) {
    GameObject& forearm = arm.AddChild("forearm");
    GameObject& hand = forearm.AddChild("hand");
    GameObject& head = probe.gameObject->AddChild("head");
    forearm.SetLocalPosition({0, -1, -0.1F});
    hand.SetLocalPosition({0, -1, 0.1F});
    animator.ik.SetArm(Hand::Left, {arm, forearm, hand});
    animator.ik.SetHead(head);
    probe.onIK = [this] {
        animator.ik.SetHandPosition(Hand::Left, {0.5F, 0.3F, 1});
        animator.ik.LookAt({1, 0, 1});
    };
    Run(0.5);
    EXPECT_THAT(hand.Position(), IsAt(0.5F, 0.3F, 1));
    EXPECT_THAT(head.EulerAngles(), IsAt(0, 45, 0, 0.01F));

    // With no new requests the hand falls back to the sum of its local offsets, (0, -2, 0).
    probe.onIK = nullptr;
    Run(0.5);
    EXPECT_THAT(hand.Position(), IsAt(0, -2, 0));
    EXPECT_THAT(head.Forward(), IsAt(0, 0, 1));
}

}  // namespace
}  // namespace brix

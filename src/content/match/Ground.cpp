/*
 * Sets up what the ball meets apart from the players: the floor and both wickets, and the hit ball
 * itself. `Ground::Add` must run before `AddHitBall`, which takes the pitch centre as the ball's
 * starting place and hands it to the controller. `Wicket::Add` needs neither and returns the stump
 * volumes without handlers. The floor and the hit ball are solid and not triggers, so that one can
 * bounce on the other.
 */
#include "content/match/Ground.h"

#include "content/match/BallTracer.h"
#include "content/match/Tuning.h"
#include "content/rigs/Props.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/batting/stumps/Stumps_BatsmanController.h"
#include "game/delivery/ball/Ball3CollisionController.h"
#include "game/delivery/ball/BallTags.h"
#include "game/delivery/ball/ExtraGravity.h"

namespace brix {

Ground Ground::Add(GameObject& parent) {
    constexpr Vector3 kPitchCentre{0, 0, 7};
    constexpr Vector3 kFloorSize{400, 2, 400};
    const Ground ground{Stadium::Build(&parent), parent.AddChild("pitchCentre"), parent.AddChild("Floor")};
    ground.pitchCentre->SetLocalPosition(kPitchCentre);

    GameObject& floor = *ground.floor;
    floor.tag = kTagGround;
    // The centre lies half the height down, so that the top face is at y = 0: 2 high around -1
    // covers -2 to 0.
    Collider::AddBox(floor, kFloorSize, {0, -kFloorSize.y / 2, 0}).isTrigger = false;

    // Only a rig in its place: unlike the striker's wicket below, it gets no controller and no
    // volumes here.
    Rigs::AddStumps(&parent, "BowlerStumps").gameObject->SetLocalPosition({0, 0, Tuning::Get().stumps.bowlerZ});
    return ground;
}

Wicket Wicket::Add(GameObject& parent) {
    const auto& tuning = Tuning::Get().stumps;
    Animator& animator = Rigs::AddStumps(&parent, "StrikerStumps");
    GameObject& object = *animator.gameObject;
    object.SetLocalPosition({0, 0, tuning.strikerZ});
    auto& controller = object.Add<Stumps_BatsmanController>();
    controller.stumpsAnimator = animator;

    const auto addStump = [&](StumpsCollisionType type, float x) {
        GameObject& volume = object.AddChild("StumpVolume");
        controller.stumpColliders.emplace_back(
            Collider::AddBox(volume, {tuning.thickness, tuning.height, tuning.thickness}, {x, tuning.height / 2, 0}));
        return Stump{type, volume};
    };
    using enum StumpsCollisionType;
    // A braced list is evaluated from left to right, so `stumpColliders` fills in the same order
    // as `stumps`. With a spacing of 0.1 the stumps stand at x = 0, 0.1 and -0.1.
    return {object,
            {addStump(MiddleStump, 0), addStump(OffStump, tuning.spacing), addStump(LegStump, -tuning.spacing)}};
}

Ball3Controller& AddHitBall(GameObject& parent, const Ground& ground) {
    const auto& tuning = Tuning::Get().hitBall;
    MeshRenderer& mesh = Rigs::AddBall(&parent, "Ball3");
    GameObject& ball = *mesh.gameObject;
    ball.tag = kTagBall3;
    // Out of every volume until the controller hides it.
    ball.SetLocalPosition(ground.pitchCentre->Position());
    Collider::AddSphere(ball, tuning.radius).isTrigger = false;
    auto& body = ball.Add<Rigidbody>();
    body.isKinematic = true;
    // The tuned gravity is all that there is: with the world's as well, nothing would carry the rope.
    body.useGravity = false;
    ball.Add<ExtraGravity>().ballGravity = tuning.gravity;
    body.restitution = tuning.restitution;
    body.bounceGrip = tuning.bounceGrip;
    body.rollingDeceleration = tuning.rollingDeceleration;
    ball.Add<Ball3CollisionController>();
    ball.Add<BallTracer>(mesh);

    // On an object of its own, so that hiding the ball does not switch off its controller too.
    auto& controller = parent.AddChild("Ball3Controller").Add<Ball3Controller>();
    controller.ball3 = ball;
    controller.ball3MeshRenderer = mesh;
    controller.ball3Dummy = Rigs::AddBall(&parent, "Ball3Dummy").gameObject;
    controller.pitchCentre = ground.pitchCentre;
    return controller;
}

}  // namespace brix

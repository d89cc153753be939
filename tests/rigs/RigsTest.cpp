/*
 * Poses the real character rigs through their animators and measures where hands, bat, ball and
 * stumps end up. Tests set triggers and blend values, then step the engine, because node positions
 * are read from the pose that the step leaves behind. The later tests build a RenderQueue straight
 * from a camera to count triangles and to check how mirrored fielders are handed to the renderer,
 * and the last looks for the jersey textures among the assets.
 */
#include <cmath>

#include "content/match/Tuning.h"
#include "content/rigs/BatsmanRig.h"
#include "content/rigs/FieldingRigs.h"
#include "content/rigs/Props.h"
#include "content/stadium/Stadium.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "support/EngineTest.h"

namespace brix {
namespace {

using Rigs::Node;

class RigsTest : public EngineTest {
protected:
    void Steer(const BatsmanRig& rig, Vector2 stick) {
        // The batsman and the bat have an animator each. Both must get the same stick, or the bat
        // would leave the hands.
        for (const Ref<Animator>& animator : {rig.batsman.animator, rig.batAnimator}) {
            animator->SetFloat("UpperBlendX", stick.x);
            animator->SetFloat("UpperBlendY", stick.y);
        }
        Step();
    }

    // Sets the trigger on both animators but runs no frame, so the caller has to step before the
    // new state shows.
    void Press(const BatsmanRig& rig, const std::string& trigger) {
        rig.batsman.animator->SetTrigger(trigger);
        rig.batAnimator->SetTrigger(trigger);
    }
};

float GripGap(const BatsmanRig& rig) {
    return Distance(Node(*rig.batsman.object, "RightFist").Position(),
                    Node(*rig.batsman.object, "BottomGrip").Position());
}

TEST_F(RigsTest, BothHandsStayOnTheHandleWhereverTheStickGoes) {
    constexpr float kGloveRadius = 0.05F;
    const BatsmanRig rig = Rigs::AddBatsman(nullptr);
    for (const std::string shot : {"Drive", "Pull", "Cut", "PullDrive", "CutDrive"}) {
        // The plural names both the trigger and the state it leads to; the follow-through drops
        // the trigger's "_0" in its state.
        Press(rig, shot + "s");
        Run(0.2);
        ASSERT_TRUE(rig.batsman.animator->IsInState(shot + "s"));
        // The grid goes into the corners of the square too, such as (-1, -1), which lies 1.41 from
        // the centre.
        for (float x = -1; x <= 1; x += 0.2F) {
            for (float y = -1; y <= 1; y += 0.2F) {
                Steer(rig, {x, y});
                EXPECT_LT(GripGap(rig), kGloveRadius) << shot << " at " << x << ", " << y;
            }
        }
        Press(rig, shot + "FollowThru_0");
        Run(0.8);
        EXPECT_TRUE(rig.batsman.animator->IsInState(shot + "FollowThru"));
        EXPECT_LT(GripGap(rig), kGloveRadius) << shot;
    }
}

/// How near the ball comes to the blade that is seen, which runs from 0.25 to 1 along its node's z.
float SeenBladeGap(const BatsmanRig& rig, Vector3 ball) {
    const GameObject& bat = Node(*rig.batsman.object, "Bat");
    const Vector3 shoulder = bat.TransformPoint({0, 0, 0.25F});
    const Vector3 blade = bat.TransformPoint({0, 0, 1}) - shoulder;
    // Projects the ball onto the blade as a share of its length. A ball level with z = 0.5 gives
    // (0.5 - 0.25) / 0.75 = 1/3; one past either end is clamped, so the distance is taken to that
    // end.
    const float along = math::Clamp01(Dot(ball - shoulder, blade) / blade.LengthSquared());
    return Distance(shoulder + blade * along, ball);
}

TEST_F(RigsTest, APlainDragTakesBothTutorialBatsThroughEachBallAndRestNeverTouches) {
    // When the trigger first touches the ball, the blade that is seen is closing on it from no further than this.
    constexpr float kSeenReach = 0.25F;
    const struct {
        const char* shot;
        Vector2 backlift;
        /// Across the sweep, as the single stick holds it.
        Vector2 across;
        Vector3 ball;
        /// Where along the sweep, from 1 at the backlift, the stick may be when the trigger first touches the ball.
        /// Every stroke meets early, as a short flick across the stick's base leaves it there.
        float metFrom;
        float metBy;
    } cases[] = {{"Drives", {0, 1}, {}, {0.1F, 0.65F, 1.12F}, 0.85F, 0.4F},
                 {"Cuts", {1, 0}, {}, {0.81F, 1.1F, -0.46F}, 0.85F, 0.6F},
                 {"Pulls", {-1, 0}, {0, -0.25F}, {-0.5F, 0.9F, 1.15F}, 0.85F, 0.6F}};
    const BatsmanRig rig = Rigs::AddTutorialBatsman(nullptr);
    // This collider decides what counts as a hit, while SeenBladeGap measures the bat that is
    // drawn, so the two are compared at the moment of contact.
    const Collider& trigger = *rig.bat->Get<Collider>();
    for (const auto& c : cases) {
        const auto touches = [&] {
            // The ball is a sphere around its centre, so it touches once the nearest point of the
            // trigger is closer than its radius.
            return Distance(trigger.ClosestPoint(c.ball), c.ball) < Tuning::Get().hitBall.radius;
        };
        // Back to rest before each stroke, so that a bat left at the end of the previous one
        // cannot count as touching.
        Press(rig, "UpperIdle");
        Steer(rig, {0, 1});
        EXPECT_FALSE(touches()) << c.shot;
        Press(rig, c.shot);
        float along = 1;
        // Sweeps the stick in steps of 0.05 from the backlift to the opposite side and stops at
        // the first touch. For the pull it goes from (-1, -0.25) towards (1, -0.25). With no touch
        // at all, along ends near -1 and fails the metBy check; a touch straight from the backlift
        // leaves it at 1 and fails metFrom.
        for (Steer(rig, c.backlift + c.across); along > -1 && !touches(); along -= 0.05F) {
            Steer(rig, c.backlift * along + c.across);
        }
        EXPECT_LT(along, c.metFrom) << c.shot << " is met too near the backlift";
        EXPECT_GT(along, c.metBy) << c.shot << " is met too late";
        EXPECT_LT(SeenBladeGap(rig, c.ball), kSeenReach) << c.shot;
    }
}

TEST_F(RigsTest, EveryRunUpLetsGoOnceNearTheReleasePointAndEndsInTheStance) {
    struct Listener : Component {
        // The comparison adds 1 for a release and 0 for other events.
        void OnAnimationEvent(std::string_view name) override { releases += name == "BallRelease"; }
        int releases = 0;
    };
    constexpr Vector3 kReleasePoint{0.48F, 2.04F, 13.26F};
    const BowlerRig rig = Rigs::AddBowler(nullptr);
    // The rig stands on the ground below the release point. The run itself is in the clip, which
    // starts the hips 21.35 - 13.26 = 8.09 units behind that point.
    rig.bowler->SetPosition(kReleasePoint.WithY(0));
    auto& listener = rig.figure.object->Add<Listener>();
    for (const ClipPtr& runUp : rig.runUps) {
        SCOPED_TRACE(runUp->name);
        listener.releases = 0;
        // The clip is swapped in before the trigger, so that the state it starts plays this
        // run-up.
        rig.figure.animator->OverrideClip("0_-1_3", runUp);
        rig.figure.animator->SetTrigger("Runup");
        Step();
        EXPECT_NEAR(Node(*rig.bowler, "Hips").Position().z, 21.35F, 0.1F);
        // Stops on the frame of the release, because the finger's position is compared right after
        // it. The limit of 200 frames ends the wait if no event comes.
        for (int frame = 0; frame < 200 && listener.releases == 0; ++frame) Step();
        EXPECT_LT(Distance(rig.rightIndex->Position(), kReleasePoint), 0.4F);
        // Running on for the clip's full length would bring out a second release, and gives the
        // bowler time to return to his stance.
        Run(runUp->length);
        EXPECT_EQ(listener.releases, 1);
        EXPECT_TRUE(rig.figure.animator->IsInState("1_Ball Juggle"));
    }
}

TEST_F(RigsTest, AStruckStumpComesToRestOnTheGroundAndIsPutBack) {
    Animator& wicket = Rigs::AddStumps(nullptr, "Stumps");
    for (const char* name : {"LegStump", "MiddleStump", "OffStump"}) {
        const GameObject& stump = Node(*wicket.gameObject, name);
        const Vector3 standing = stump.Position();
        wicket.SetTrigger(name);
        Run(2);
        // The stump has to be knocked over a unit along -z, and to lie between 0 and 0.06 above
        // the ground.
        EXPECT_LT(stump.Position().z, -1) << name;
        EXPECT_NEAR(stump.Position().y, 0.03F, 0.03F) << name;
        // Put back within one step, before the next stump is struck.
        wicket.SetTrigger("Idle");
        Step();
        EXPECT_LT(Distance(stump.Position(), standing), 0.001F) << name;
    }
}

TEST_F(RigsTest, AViewOfEveryPlayerKeepsToTheTriangleBudget) {
    constexpr unsigned kBudget = 25'000;
    Stadium::Build();
    Rigs::AddBatsman(nullptr);
    Rigs::AddStandingBatsman(nullptr);
    Rigs::AddKeeper(nullptr);
    Rigs::AddBowler(nullptr);
    for (int number = 0; number < 6; ++number) Rigs::AddFielder(nullptr, number);
    auto& camera = GameObject::Create("Camera").Add<Camera>();
    camera.fieldOfView = 30;
    camera.gameObject->SetPosition({0, 9, 32});
    camera.gameObject->LookAt({});
    // Poses the ten players before the queue is gathered.
    Step();

    const RenderQueue view(camera, 16.0F / 9);
    unsigned triangles = 0;
    for (const auto* pass : {&view.opaque, &view.shadows, &view.blended}) {
        // Three indices make a triangle. Shadows are counted as well, so a figure that casts one
        // costs its own triangles and those of the shadow.
        for (const RenderQueue::Item& item : *pass) triangles += item.indexCount / 3;
    }
    // Makes sure that the players are in view; an empty queue would keep to any budget.
    EXPECT_GE(view.shadows.size(), 9U);
    EXPECT_LE(triangles, kBudget);
}

TEST_F(RigsTest, AFielderMirroredForALeftDiveIsNotInsideOut) {
    const FielderRig rig = Rigs::AddFielder(nullptr, 0);
    rig.figure.object->SetPosition({1, 0, 6});
    rig.figure.object->SetLocalScale({-1, 1, 1});
    const auto& camera = GameObject::Create("Camera").Add<Camera>();
    Step();

    const RenderQueue view(camera, 1);
    ASSERT_FALSE(view.opaque.empty());
    for (const RenderQueue::Item& item : view.opaque) {
        const Matrix& toWorld = item.toWorld;
        // The sign of this product tells a mirrored matrix: the scale (-1, 1, 1) alone gives -1,
        // and an unmirrored one would be positive.
        EXPECT_LT(Dot(Cross(toWorld.x, toWorld.y), toWorld.z), 0);
        // The vertex must land near the fielder at x = 1. Mirroring about the world's origin
        // instead of his own would put it near -1.
        EXPECT_NEAR(toWorld.Point(item.mesh->vertices.front().position).x, 1, 0.5F);
    }
}

TEST_F(RigsTest, AMirroredFielderWearsTheTwinOfHisJerseyUntilHeIsPutRight) {
    const FielderRig rig = Rigs::AddFielder(nullptr, 0);
    // Reads the key from the material at each call, so it reports what the last step left there.
    const auto worn = [&] { return rig.figure.outfit->SharedMaterial().texture.key; };
    rig.figure.outfit->SharedMaterial().texture = Rigs::JerseyTexture(4);
    Step();
    EXPECT_EQ(worn(), "jersey_4");

    rig.figure.object->SetLocalScale({-1, 1, 1});
    Step();
    EXPECT_EQ(worn(), "jersey_4_mirrored");
    // A jersey put on while he lies mirrored gets its twin too.
    rig.figure.outfit->SharedMaterial().texture = Rigs::JerseyTexture(9);
    Step();
    EXPECT_EQ(worn(), "jersey_9_mirrored");

    rig.figure.object->SetLocalScale(Vector3::One());
    Step();
    // He gets back the jersey put on last, 9 and not 4, so the plain key has to be recovered from
    // the twin he was wearing.
    EXPECT_EQ(worn(), "jersey_9");
}

TEST_F(RigsTest, EveryJerseyAndItsMirroredTwinHaveATexture) {
    for (int id = 0; id < Rigs::kJerseyCount; ++id) {
        const Texture jersey = Rigs::JerseyTexture(id);
        EXPECT_TRUE(Assets::Exists(jersey.File())) << id;
        // The twin's key is the plain key with the suffix added, so a jersey needs a second file
        // under that name.
        EXPECT_TRUE(Assets::Exists(Texture{jersey.key + Rigs::kMirroredJerseySuffix}.File())) << id;
    }
}

}  // namespace
}  // namespace brix

/*
 * Drives a bat controller on a hand-built rig and checks where the bat goes through a shot, its
 * follow-through and its return to rest. Input comes either as finger events on the HUD's sticks,
 * or as raised joystick events with a direction written into the observer, which stands for the
 * other player's stream. The constructor builds the rig and notes the pivot's resting place, which
 * IsAtRest compares with later. GlobalVariables::IsLocalPlayerBatting chooses between the two ways
 * and has to be set before the shot begins.
 */
#include "../frame/FrameTest.h"
#include "content/match/PlayerInputPanel.h"
#include "content/match/Striker.h"
#include "content/rigs/StateMachine.h"
#include "content/theme/Basics.h"
#include "engine/animation/Animator.h"
#include "engine/device/Input.h"
#include "game/batting/bat/BatController.h"
#include "game/frame/state/GameResult.h"
#include "game/frame/state/GlobalVariables.h"
#include "game/match/room/JoystickObserver.h"
#include "game/match/room/MultiplayerMatchHandler.h"

namespace brix {
namespace {

using enum EventID;

/// The standalone bat on a bare rig that knows the pull, under the two-player HUD's sticks.
class StandaloneBatTest : public FrameTest {
protected:
    static constexpr Vector3 kFirstPoint{1, 1, 0};
    static constexpr Vector3 kSecondPoint{1, 2, 1};

    StandaloneBatTest() {
        Make<MultiplayerMatchHandler>();
        Instantiate({"Crease", Unowned([this](GameObject& root) {
                         BuildBat(root);
                         BuildHud(root);
                     })});
        // The rig gets two frames to settle before the pivot's place is noted; an earlier reading
        // could differ from the place it returns to.
        Step(2);
        restingPivot = bat->batPivot->Position();
    }

    static void BuildHud(GameObject& root) {
        GameObject& canvas = ui::AddNode(root, "Canvas_MultiplayerDashboard");
        ui::MakeCanvas(canvas, 0);
        AddPlayerInputPanel(ui::AddNode(ui::AddNode(canvas, "InGameMultiplayerUi(Clone)"), "GameplayUi"));
    }

    // Wires by hand what the controller uses. Only the pull gets clips and follow-through points,
    // so tests on this rig have to stay with that shot.
    void BuildBat(GameObject& root) {
        bat = root.Add<BatController>();
        bat->joystickObserver = root.Add<JoystickObserver>();
        bat->batsmanCenter = root.AddChild("Centre");
        bat->batEnd = bat->batsmanCenter->AddChild("Tip");
        bat->batPivot = bat->batsmanCenter->AddChild("Pivot");
        bat->batPivotAdjuster = bat->batPivot->AddChild("Adjuster");
        bat->batFace = bat->batPivotAdjuster->AddChild("Face");
        bat->driveCollider = root.AddChild("DriveVolume");
        bat->pullColliders = {root.AddChild("PullVolume")};
        bat->gameOverModel = GameOverBatsman();
        bat->followThroughClips[ShotType::Pulls] = {};
        for (const Vector3 place : {kFirstPoint, kSecondPoint}) {
            GameObject& point = root.AddChild("Point");
            // Set in the root's space, while the tests compare the pivot's world position with the
            // same vectors. The root therefore has to stay at the origin.
            point.SetLocalPosition(place);
            bat->followThroughPoints[ShotType::Pulls].middlePoints.emplace_back(point);
        }
        Rigs::StateMachine states;
        // IsInState asks for these names in the tests, so both have to change together.
        for (const char* name : {"UpperIdle", "Pulls", "PullFollowThrough"}) states.Add(name, nullptr, {name}, 0);
        bat->animator = root.AddChild("Batsman").Add<Animator>();
        bat->animator->SetController(states.Build());
    }

    void Finger(InputEvent::Kind kind, Vector2 position) {
        // The event is stamped with the time of the frame still to come, and then two frames are
        // run so that its effect can be checked on return.
        Input::Post({.kind = kind, .position = position, .time = NextFrameTime()});
        Step(2);
    }

    /// To the right, which picks the pull, and on to the rim.
    void SwipePull() {
        GlobalVariables::IsLocalPlayerBatting = true;
        Finger(InputEvent::Kind::FingerDown, {1400, 400});
        Finger(InputEvent::Kind::FingerMove, {1450, 400});
        // The finger is now 500 to the right of where it went down and at the same height, so the
        // stick points along x.
        Finger(InputEvent::Kind::FingerMove, {1900, 400});
    }

    bool IsAtRest() const {
        // Both parts are needed: the shot may be cleared while the pivot is still on its way back.
        return bat->SelectedShot() == ShotType::None && Distance(bat->batPivot->Position(), restingPivot) < 0.001F;
    }

    Ref<BatController> bat;
    Vector3 restingPivot;
};

TEST_F(StandaloneBatTest, AThumbSteersItThroughContactAndTheFollowThroughBackToRest) {
    SwipePull();
    ASSERT_TRUE(bat->animator->IsInState("Pulls"));
    EXPECT_TRUE(bat->pullColliders[0]->IsActiveSelf());
    EXPECT_FALSE(bat->driveCollider->IsActiveSelf());
    EXPECT_GT(bat->GetJoystickDirection().x, 0.9F);
    EXPECT_EQ(bat->batEnd->LocalPosition(), bat->Get3DCoordinateFrom2D(bat->GetJoystickDirection(), bat->radius));
    EXPECT_LT(Angle(bat->batPivot->Forward(), bat->batEnd->Position() - bat->batPivot->Position()), 0.1F);

    Raise(EVENT_BALL2_CONTACT_WITH_BAT);
    // The finger still moves and then lifts after the contact, and neither may pull the bat out of
    // its follow-through.
    Finger(InputEvent::Kind::FingerMove, {1900, 400});
    Finger(InputEvent::Kind::FingerUp, {1900, 400});
    EXPECT_TRUE(bat->animator->IsInState("PullFollowThrough"));
    Step(2);
    EXPECT_LT(Distance(bat->batPivot->Position(), kFirstPoint), 0.01F);
    // The second point is reached within about 1.1 seconds, and 0.2 more bring the bat back to
    // rest.
    Run(1.1);
    EXPECT_LT(Distance(bat->batPivot->Position(), kSecondPoint), 0.001F);
    Run(0.2);
    EXPECT_TRUE(IsAtRest());
    EXPECT_TRUE(bat->animator->IsInState("UpperIdle"));
}

TEST_F(StandaloneBatTest, AFollowThroughCutShortByTheOutcomeLeavesTheNextShotAlone) {
    SwipePull();
    Raise(EVENT_BALL2_CONTACT_WITH_BAT);
    Step(3);
    Raise(EVENT_OUTCOME_UPDATE, PayloadTable{{"Outcome", 0}});
    Step(2);
    EXPECT_TRUE(IsAtRest());
    Raise(EVENT_ON_SHOT_JOYSTICK_DOWN, ShotType::Pulls);
    // Two seconds outlast a whole follow-through, about 1.3 seconds, so anything left over from
    // the one cut short would have cleared the new shot by now.
    Run(2);
    EXPECT_EQ(bat->SelectedShot(), ShotType::Pulls);
}

TEST_F(StandaloneBatTest, OnTheBowlersPhoneItFollowsTheStreamLateAndHitsNothing) {
    GlobalVariables::IsLocalPlayerBatting = false;
    const Vector3 restingTip = bat->batEnd->LocalPosition();
    Raise(EVENT_ON_SHOT_JOYSTICK_DOWN, ShotType::Pulls);
    Step(3);
    // Released after three frames, the shot must not move the tip even 0.3 seconds later. The one
    // below is held, and 0.2 seconds are enough for it to follow the stick.
    Raise(EVENT_ON_SHOT_JOYSTICK_UP);
    Run(0.3);
    EXPECT_EQ(bat->batEnd->LocalPosition(), restingTip);

    Raise(EVENT_ON_SHOT_JOYSTICK_DOWN, ShotType::Pulls);
    bat->joystickObserver->joystickDirection = {0.5F, 0};
    Run(0.2);
    EXPECT_EQ(bat->batEnd->LocalPosition(), bat->Get3DCoordinateFrom2D({0.5F, 0}, bat->radius));
    // The same shot played by a local thumb switches this volume on.
    EXPECT_FALSE(bat->pullColliders[0]->IsActiveSelf());

    Raise(EVENT_ANNOUNCE_GAME_OVER, GameResult::WIN);
    EXPECT_FALSE(bat->animator->gameObject->IsActiveSelf());
    EXPECT_TRUE(bat->gameObject->FindChild("GameOverBatsman(Clone)"));
}

}  // namespace
}  // namespace brix

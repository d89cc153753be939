/*
 * Builds one camera rig per test, moves the clock on with Run and raises the match events by hand,
 * then compares where the camera stands and looks with the expected view. The first two tests
 * share a tagged ball and build their camera through Add; the aiming test wires its controller
 * itself and posts a key press instead.
 */
#include "content/match/MatchCameras.h"
#include "engine/device/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/state/GlobalVariables.h"
#include "game/match/cameras/CameraController.h"
#include "game/match/cameras/CameraController2.h"
#include "game/match/cameras/CameraController3.h"
#include "game/match/cameras/CameraData.h"
#include "support/EngineTest.h"

namespace brix {
namespace {

using enum EventID;

class MatchCameraTest : public EngineTest {
protected:
    // hitBall is initialised before this body runs, so the tag is in place before a test builds
    // its camera.
    MatchCameraTest() { hitBall.tag = "Ball3"; }

    Camera& Add(Camera& (*addCamera)(), GameMode mode) {
        // The mode is set first so that code run while the camera is built already sees it.
        GlobalVariables::SetGameMode(mode);
        const BuildScope scope;
        return addCamera();
    }

    static bool IsAt(const Camera& camera, Vector3 place) {
        return Distance(camera.gameObject->Position(), place) < 0.01F;
    }

    GameObject& hitBall = GameObject::Create("HitBall");
};

TEST_F(MatchCameraTest, TheCareerCameraRidesInThenFollowsTheHit) {
    Camera& camera = Add(AddCareerCamera, GameMode::SinglePlayer);
    Run(4.1);
    EXPECT_TRUE(IsAt(camera, CameraData::GetBowlingPointPos(true)));
    HalvEventHandler::TriggerEvent(EVENT_BOTH_READY_DELIVERY);
    Run(0.5);

    // The contact ends the ride, which would otherwise drag the camera off the hit view.
    HalvEventHandler::TriggerEvent(EVENT_BALL2_CONTACT_WITH_BAT);
    // Copied once, before the ball moves, so that each offset below is measured from the same
    // place.
    const Vector3 hitView = CameraController::Instance->ball3Point->Position();
    // The expected retreat fits ballZ - 16 held between 0 and 12: 21 gives 5, 28 gives 12, while
    // 10 stops at 0 and 60 stops at 12.
    for (const auto& [ballZ, backedAway] : {std::pair{10.0F, 0.0F}, {21, 5}, {28, 12}, {60, 12}}) {
        hitBall.SetPosition({12, 3, ballZ});
        Run(0.6);
        EXPECT_TRUE(IsAt(camera, hitView + Vector3{0, 0, backedAway})) << ballZ;
    }
    Run(3);
    EXPECT_LT(Angle(camera.gameObject->Forward(), hitBall.Position() - camera.gameObject->Position()), 1);

    HalvEventHandler::TriggerEvent(EVENT_BOTH_READY_DELIVERY);
    Run(CameraController::Instance->cameraAnimationTime + 0.1);
    EXPECT_TRUE(IsAt(camera, CameraData::GetBattingPointPos(true)));
    EXPECT_EQ(camera.fieldOfView, 20);
}

TEST_F(MatchCameraTest, TheTwoPlayerCameraWaitsForTheOverlayAndNeedsNoZoomOut) {
    Camera& camera = Add(AddTwoPlayerCamera, GameMode::Multiplayer);
    Run(2);
    EXPECT_TRUE(IsAt(camera, CameraController3::Instance->startPosition));

    // No frame passes between these three events, so the camera has had no time for a zoom out
    // when the contact comes.
    HalvEventHandler::TriggerEvent(EVENT_BOTH_READY_DELIVERY);
    HalvEventHandler::TriggerEvent(EVENT_ON_BOWLING_INPUT_RECEIVED);
    HalvEventHandler::TriggerEvent(EVENT_BALL2_CONTACT_WITH_BAT);
    Run(0.3);
    EXPECT_TRUE(IsAt(camera, CameraController3::Instance->ball3Point->Position()));
}

TEST_F(MatchCameraTest, AimingStopsAtTheEdgeOfThePitch) {
    GameObject& ball = GameObject::Create("Ball");
    ball.tag = "Ball2Parent";
    ball.SetLocalEulerAngles({5, 180, 0});
    GameObject& rig = GameObject::Create("Rig");
    auto& aiming = rig.Add<CameraController2>();
    aiming.mainCamera = rig.Add<Camera>();
    aiming.bowlingInputPos = ball;

    // No key-up follows, so the key stays held for the whole run.
    Input::Post({.kind = InputEvent::Kind::KeyDown, .text = "Right", .time = NextFrameTime()});
    Run(2);
    // From 180 the yaw may turn about 5 degrees: the tolerance takes 184.799 to 185.001, which
    // lets the last step fall just short of 185.
    EXPECT_NEAR(ball.LocalEulerAngles().y, 184.9, 0.101);
    EXPECT_NEAR(rig.LocalEulerAngles().y, ball.LocalEulerAngles().y, 0.01);
}

}  // namespace
}  // namespace brix

/*
 * Runs the career view from the opening pose to the closing cutscene. OnCreate places the camera
 * and the two points it moves between, and OnStart then flies to the bowling point. During play,
 * bus events switch between the delivery view and the hit view that MatchCamera provides, and the
 * game-over event starts the cutscene.
 */
#include "game/match/cameras/CameraController.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/state/GameResult.h"
#include "game/frame/state/GlobalVariables.h"
#include "game/frame/state/HalvaneConfig.h"
#include "game/match/cameras/CameraData.h"

namespace brix {
namespace {

// The camera jumps to the position, a local one, and then turns to the given angles over the given
// seconds.
struct Cutscene {
    Vector3 position;
    Vector3 turnTo;
    float turnSeconds;
};

constexpr Cutscene kVictory{{-0.51F, 0.66F, 3.08F}, {-16.61F, -220.8F, -1}, 2};
constexpr Cutscene kDefeat{{-1, 1.14F, 3}, {-0.99F, -227.16F, 3.96F}, 3};
constexpr Vector3 kCutsceneStartAngles{0, 180, 0};
constexpr float kCutsceneFov = 60;
constexpr float kVictoryFov = 65;
constexpr float kVictoryZoomSeconds = 3;

}  // namespace

void CameraController::OnCreate() {
    MatchCamera::OnCreate();
    Instance = this;
    // Outside single player the camera and both points keep the poses they have in the scene.
    if (!GlobalVariables::GetIsSinglePlayer()) return;
    TakeStartPose();
    SetBattingAndBowlingPoint();
}

void CameraController::OnEnable() {
    Listen(this, EventID::EVENT_BOTH_READY_DELIVERY, [this] { ShowDeliveryView(); });
    Listen(this, EventID::EVENT_BALL2_CONTACT_WITH_BAT, [this] { ShowHitView(); });
    // Any result other than WIN, a draw included, plays the defeat cutscene.
    Listen(this, EventID::EVENT_ANNOUNCE_GAME_OVER,
           [this](const Payload& result) { DoGameOverCutscene(result.Get<GameResult>() == GameResult::WIN); });
}

void CameraController::SetBattingAndBowlingPoint() {
    const bool isFrontCam = HalvaneConfig::USE_FRONT_CAM;
    battingPoint->SetPosition(CameraData::GetBattingPointPos(isFrontCam));
    battingPoint->SetEulerAngles(CameraData::GetBattingPointRot(isFrontCam));
    bowlingPoint->SetPosition(CameraData::GetBowlingPointPos(isFrontCam));
    bowlingPoint->SetEulerAngles(CameraData::GetBowlingPointRot(isFrontCam));
}

void CameraController::DoGameOverCutscene(bool victory) {
    // Following has to stop first, or the next physics step would turn the camera back towards the
    // ball.
    ToggleCanLookAtBall3Var(false);
    if (!mainCamera) return;
    const Cutscene& cutscene = victory ? kVictory : kDefeat;
    View().SetLocalEulerAngles(kCutsceneStartAngles);
    View().SetLocalPosition(cutscene.position);
    mainCamera->fieldOfView = kCutsceneFov;
    Tweens::LocalRotate(View(), cutscene.turnTo, cutscene.turnSeconds);
    // The zoom from 60 to 65 takes 3 seconds and so outlasts the victory turn, which takes 2.
    if (victory) ZoomTo(kVictoryFov, kVictoryZoomSeconds);
}

}  // namespace brix

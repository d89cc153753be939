/*
 * Drives the two-player view from the opening flight to the hit. The flight waits for the
 * pre-match screen, and its end starts the innings. For each delivery the camera cuts to the
 * bowling input point, may glide out to the zoom-out point, and follows the ball after contact.
 */
#include "game/match/cameras/CameraController3.h"

#include "engine/async/Waits.h"
#include "engine/scene/GameObject.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/state/GlobalVariables.h"
#include "game/match/cycle/GameCycleManagerBase.h"

namespace brix {
namespace {

constexpr float kZoomOutSeconds = 0.5F;

bool IsTwoPlayerMatch() {
    return GlobalVariables::CURRENT_GAME_MODE == GameMode::Multiplayer;
}

void StartFirstInnings() {
    HalvEventHandler::TriggerEvent(EventID::EVENT_INNINGS_START);
    GameCycleManagerBase::Instance->ResumeGameplay();
}

}  // namespace

CameraController3::CameraController3() {
    startPosition = {-0.5F, 8.5F, 10};
    startFov = 10;
    // Shortens the opening flight from the base class's 4 seconds, and with it the wait for the
    // first innings.
    duration1 = 1;
}

void CameraController3::OnCreate() {
    AimingCamera::OnCreate();
    Instance = this;
    if (IsTwoPlayerMatch()) TakeStartPose();
}

void CameraController3::OnEnable() {
    AimingCamera::OnEnable();
    Listen(this, EventID::EVENT_BOTH_READY_DELIVERY, &CameraController3::ShowBowlingInputView);
    Listen(this, EventID::EVENT_ON_BOWLING_ZOOM_OUT_CAMERA, [this] { GlideTo(*bowlingZoonOutPoint, kZoomOutSeconds); });
    // Without a zoom-out there is no tween, and playing or pausing it does nothing.
    Listen(this, EventID::EVENT_ON_BOWLING_INPUT_RECEIVED, [this] { tranformTweener.Play(); });
    Listen(this, EventID::EVENT_BALL2_CONTACT_WITH_BAT, [this] {
        // The glide is paused here, not killed, so that it stops pulling at the position while the
        // ball is followed. It keeps its tag, by which EndLastBall removes it before the next
        // ball.
        tranformTweener.Pause();
        FollowHitBall();
    });
}

Routine CameraController3::OpenWhenUncovered() {
    if (IsTwoPlayerMatch()) co_await WaitUntil([] { return GlobalVariables::isPrematchTransitionScreenCompleted; });
    PerformLevelStartCameraMovement();
}

void CameraController3::PerformLevelStartCameraMovement() {
    // FlyTo returns its zoom, which lasts as long as the move, so the innings starts when the
    // camera arrives.
    FlyTo(*bowlingInputPos).OnComplete(&StartFirstInnings);
}

void CameraController3::ShowBowlingInputView() {
    EndLastBall();
    CutTo(*bowlingInputPos, startFov);
    // The cut takes no time, so the event goes out at once, after the camera is in place.
    HalvEventHandler::TriggerEvent(EventID::EVENT_ON_BOWLING_INPUT_CAMERA_TWEEN_COMPLETE);
}

}  // namespace brix

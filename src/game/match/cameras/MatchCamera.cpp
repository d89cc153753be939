/*
 * Holds the camera moves that the match cameras build on: instant cuts, timed flights and glides,
 * and the pursuit of a hit ball. A delivery cuts to the bowling point and glides to the batting
 * point. Contact sets the flag that lets OnPhysicsStep turn the view after the ball, and a short
 * routine then cuts to the viewing point for hits.
 */
#include "game/match/cameras/MatchCamera.h"

#include "engine/async/Waits.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "game/delivery/ball/BallTags.h"

namespace brix {
namespace {

constexpr float kHitFov = 30;

}  // namespace

void MatchCamera::OnCreate() {
    ball3 = GameObject::FindWithTag(kTagBall3);
}

GameObject& MatchCamera::View() const {
    return *mainCamera->gameObject;
}

void MatchCamera::TakeStartPose() {
    View().SetPosition(startPosition);
    View().SetEulerAngles(startEulerRotation);
    mainCamera->fieldOfView = startFov;
}

void MatchCamera::CutTo(const GameObject& point, float fieldOfView) {
    View().SetPosition(point.Position());
    View().SetRotation(point.Rotation());
    mainCamera->fieldOfView = fieldOfView;
}

Tween MatchCamera::FlyTo(const GameObject& point) {
    Tweens::Move(View(), point.Position(), duration1).SetEase(Ease::Linear);
    // These tweens and the zoom carry no tag, so KillTagged(kCameraTween) does not reach them.
    Tweens::Rotate(View(), point.EulerAngles(), duration1);
    return ZoomTo(runupFov, duration1);
}

Tween MatchCamera::ZoomTo(float fieldOfView, float duration) {
    Camera* camera = &*mainCamera;
    return Tweens::To(
        *camera, "fieldOfView", [camera] { return camera->fieldOfView; },
        [camera](float value) { camera->fieldOfView = value; }, fieldOfView, duration);
}

void MatchCamera::GlideTo(const GameObject& point, float duration) {
    // The handle lets a subclass pause or resume the glide, and the tag lets it be killed without
    // the handle.
    tranformTweener = Tweens::Move(View(), point.Position(), duration).SetEase(Ease::Linear).SetTag(kCameraTween);
}

void MatchCamera::EndLastBall() {
    Tweens::KillTagged(kCameraTween);
    canLookAtBall3 = false;
}

void MatchCamera::ShowDeliveryView() {
    // The old glide must be gone and following switched off before the cut, or either could move
    // the camera off the new view.
    EndLastBall();
    SetCameraToBowlingPoint();
    GlideTo(*battingPoint, cameraAnimationTime);
}

void MatchCamera::ShowHitView() {
    Tweens::KillTagged(kCameraTween);
    FollowHitBall();
}

void MatchCamera::FollowHitBall() {
    canLookAtBall3 = true;
    // Turning starts at once, while the cut and the narrower field of view come after
    // ball3CameraDelayTime, 0.2 seconds by default.
    StartRoutine(SetCameraToBall3Point());
}

Routine MatchCamera::SetCameraToBall3Point() {
    co_await Seconds(ball3CameraDelayTime);
    CutTo(*ball3Point, kHitFov);
}

void MatchCamera::OnPhysicsStep() {
    if (!canLookAtBall3 || !ball3) return;
    GameObject& view = View();
    const Vector3 ball = ball3->Position();
    // Roll is zeroed to keep the horizon level.
    const Vector3 look = Quaternion::LookRotation(ball - view.Position()).EulerAngles().WithZ(0);
    // Each step covers only a part of the remaining angle: at speed 1, a step of 0.02 seconds
    // closes 2 percent of it.
    view.SetRotation(
        Slerp(view.Rotation(), Quaternion::Euler(LimitLookAngles(look)), Time::Delta() * cameraFollowSpeed));
    // With the default limits, a ball at z 30 puts the camera 2 units beyond ball3Point. Past 45
    // the camera stays where it was last put and only turns.
    if (ball.z >= minball3ZThreshold && ball.z <= maxBall3ZThreshold) {
        view.SetPosition(ball3Point->Position() + Vector3{0, 0, ball.z - minball3ZThreshold});
    }
}

}  // namespace brix

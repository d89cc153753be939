/*
 * Moves the camera by instant cuts, by tweened flights, or by a gradual turn towards Ball3 while
 * canLookAtBall3 is set. A derived class that overrides OnCreate must still call this one, as cuts
 * and zooms use the camera it fetches.
 */
#include "game/tutorial/common/StageCamera.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/ObjectTweens.h"

namespace brix {

void StageCamera::OnCreate() {
    mainCamera = gameObject->Get<Camera>();
}

void StageCamera::OnPhysicsStep() {
    if (!canLookAtBall3) return;
    if (!ball3) {
        ball3 = GameObject::Find("Ball3");
        return;
    }
    const Quaternion target = Quaternion::LookRotation(ball3->Position() - gameObject->Position());
    // At speed 1 and a step of 0.02 seconds this makes 2 percent of the remaining turn.
    const Quaternion turned = Slerp(gameObject->Rotation(), target, Time::Delta() * cameraFollowSpeed);
    gameObject->SetEulerAngles(turned.EulerAngles().WithZ(0));
}

void StageCamera::CutTo(const View& view) {
    // Movement tweens belong to the object and zooms to the camera, so both are killed, or a
    // running flight would overwrite the cut.
    Tweens::Kill(*gameObject);
    Tweens::Kill(*mainCamera);
    gameObject->SetPosition(view.position);
    gameObject->SetEulerAngles(view.eulerRotation);
    mainCamera->fieldOfView = view.fov;
}

Tween StageCamera::FlyTo(const View& view, float seconds, Ease ease, float delay) {
    Tweens::LocalMove(*gameObject, view.position, seconds).SetEase(ease).SetDelay(delay);
    Tweens::LocalRotate(*gameObject, view.eulerRotation, seconds).SetEase(ease).SetDelay(delay);
    // All three tweens share length, ease and delay, so the end of this one marks the end of the
    // flight.
    return Zoom(view.fov, seconds).SetEase(ease).SetDelay(delay);
}

Tween StageCamera::Zoom(float fov, float seconds) {
    Camera* camera = mainCamera.Get();
    return Tweens::To(
        *camera, "fieldOfView", [camera] { return camera->fieldOfView; },
        [camera](float value) { camera->fieldOfView = value; }, fov, seconds);
}

}  // namespace brix

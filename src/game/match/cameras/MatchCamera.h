#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace brix {

class Camera;

/// What the three match cameras share: the opening move, the view of a delivery, and following a ball that was hit.
class MatchCamera : public Component {
public:
    Ref<Camera> mainCamera;
    Ref<GameObject> bowlingPoint;
    Ref<GameObject> battingPoint;
    Ref<GameObject> ball3Point;

    float cameraAnimationTime = 1;
    float ball3CameraDelayTime = 0.2F;
    float cameraFollowSpeed = 1;
    Vector3 startPosition;
    Vector3 startEulerRotation{0, 180, 0};
    float startFov = 90;
    float runupFov = 20;
    /// Of the opening move.
    float duration1 = 4;
    /// While the hit ball's z lies between these, the camera backs away with it.
    float minball3ZThreshold = 28;
    float maxBall3ZThreshold = 45;

    virtual void PerformLevelStartCameraMovement() { FlyTo(*bowlingPoint); }
    virtual void SetCameraToBowlingPoint() { CutTo(*bowlingPoint, kDeliveryFov); }
    Routine SetCameraToBall3Point();
    void ToggleCanLookAtBall3Var(bool value) { canLookAtBall3 = value; }

protected:
    static constexpr char kCameraTween[] = "cameraTween";
    static constexpr float kDeliveryFov = 20;

    void OnCreate() override;
    /// Lets a camera restrict where it turns to while it follows the ball.
    virtual Vector3 LimitLookAngles(Vector3 degrees) const { return degrees; }

    GameObject& View() const;
    void TakeStartPose();
    void CutTo(const GameObject& point, float fieldOfView);
    /// Returns the zoom, which ends together with the move and the turn.
    Tween FlyTo(const GameObject& point);
    Tween ZoomTo(float fieldOfView, float duration);
    /// Starts the current camera tween.
    void GlideTo(const GameObject& point, float duration);
    void EndLastBall();
    void ShowDeliveryView();
    void ShowHitView();
    void FollowHitBall();

    Tween tranformTweener;

private:
    void OnPhysicsStep() override;

    Ref<GameObject> ball3;
    bool canLookAtBall3 = false;
};

}  // namespace brix

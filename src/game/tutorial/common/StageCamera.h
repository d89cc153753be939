#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace brix {

class Camera;

/// What the tutorials' cameras share: cutting and flying between views, and turning after the hit ball. It sits beside
/// the camera that it moves.
class StageCamera : public Component {
public:
    struct View {
        Vector3 position;
        Vector3 eulerRotation;
        float fov = 0;
    };

    /// The share of the remaining turn towards the hit ball that is made in a second.
    float cameraFollowSpeed = 1;
    bool canLookAtBall3 = false;

    void ResetOnNewStageStart() { canLookAtBall3 = false; }

protected:
    void OnCreate() override;

    void CutTo(const View& view);
    /// Returns the tween of the field of view.
    Tween FlyTo(const View& view, float seconds, Ease ease = Ease::OutQuad, float delay = 0);
    Tween Zoom(float fov, float seconds);

    Ref<Camera> mainCamera;

private:
    void OnPhysicsStep() override;

    Ref<GameObject> ball3;
};

}  // namespace brix

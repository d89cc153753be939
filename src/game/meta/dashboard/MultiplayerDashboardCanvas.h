#pragma once

#include "engine/scene/Component.h"

namespace brix {

class Camera;

/// The canvas of the dashboard scene, on which the screens of a two-player match are drawn too. Its object also carries
/// the scene's LightSwitch.
class MultiplayerDashboardCanvas final : public Component {
public:
    static inline Ref<MultiplayerDashboardCanvas> Instance;

    /// The camera through which the canvas's screens show the player's figure.
    Ref<Camera> worldCamera;

    /// Lets go of the camera, for good, before the scene is left.
    void ChangeCameraToOverlay() { worldCamera = nullptr; }
    void Enablelight();
    void ResetCameraOrthograpic();

private:
    void OnCreate() override { Instance = this; }
};

}  // namespace brix

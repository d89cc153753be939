#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace brix {

class Camera;

/// Moves the rig of the camera that looks at the player's figure.
class MainMenuCameraController final : public Component {
public:
    static inline Ref<MainMenuCameraController> instance;

    Ref<Camera> mainMenuCamera;
    Vector3 ZoomInToCharacterPos;
    Vector3 ZoomInToShoesPos;
    Vector3 ZoomOutToDefaultPos;

    void SetStateOfManinMenuCamera(bool state);
    /// Over a match the camera draws on top of the picture instead of clearing it.
    void UpdateFlagsOfCamera(bool isCricketSimActive);
    void UpdateDepthOnGameOver();
    void ZoomInToCharacter() { MoveTo(ZoomInToCharacterPos); }
    void ZoomInToShoes() { MoveTo(ZoomInToShoesPos); }
    void ZoomOutToDefault() { MoveTo(ZoomOutToDefaultPos); }

private:
    void OnCreate() override { instance = this; }
    void MoveTo(Vector3 position);
};

}  // namespace brix

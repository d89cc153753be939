#pragma once

#include "engine/scene/Component.h"
#include "game/batting/input/FloatingJoystick2.h"

namespace brix {

class Image;

/// Lights and swells the movement stick's handle under the thumb.
class TutorialMovementJoystickVisibilityController : public Component {
public:
    Ref<Image> movementJoystickHandle;
    StickSprites movementJoystickHandleSprite;

private:
    void OnStart() override { ShowHandle(false); }
    void OnEnable() override;
    void ShowHandle(bool isPressed);
};

}  // namespace brix

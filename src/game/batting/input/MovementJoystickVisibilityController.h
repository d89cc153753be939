#pragma once

#include "engine/scene/Component.h"
#include "game/batting/input/FloatingJoystick2.h"

namespace brix {

class CanvasGroup;
class Image;

/// Lights the movement stick while footwork matters, and swells its handle under the thumb.
class MovementJoystickVisibilityController : public Component {
public:
    Ref<CanvasGroup> movementJoystick;
    Ref<Image> movementJoystickHandle;
    StickSprites movementJoystickHandleSprite;

    void SetButtonVisibility(float alpha);
    void ToggleVisibility(bool show);
    void UpdateJoystickSprite(const Sprite& sprite);
    void UpdateHandleSize(float size);

private:
    void OnStart() override;
    void OnEnable() override;

    void Callback_Movement_Joystick_Down();
    void Callback_Movement_Joystick_Up();
    void Callback_Both_Ready_Delivery();
};

}  // namespace brix

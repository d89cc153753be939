#pragma once

#include "engine/assets/AssetTypes.h"
#include "engine/scene/Component.h"

namespace brix {

class Payload;
class CanvasGroup;
class Image;

/// Lights the three shot buttons between the call of a ball and the hit, and swaps them for a glowing handle while one
/// is held.
class ShotJoystickVisibilityController : public Component {
public:
    Ref<CanvasGroup> pullShot;
    Ref<CanvasGroup> cutShot;
    Ref<CanvasGroup> driveShot;
    Ref<Image> handle;
    Sprite pullGlowSprite;
    Sprite cutGlowSprite;
    Sprite driveGlowSprite;

    void SetButtonVisibility(float alpha);
    void ToggleVisibility(bool show);

private:
    void OnStart() override;
    void OnEnable() override;

    void Callback_Shot_Joystick_Down(const Payload& shot);
    void Callback_Both_Ready_Delivery();
};

}  // namespace brix

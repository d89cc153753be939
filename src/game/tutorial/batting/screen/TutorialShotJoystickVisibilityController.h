#pragma once

#include "engine/assets/AssetTypes.h"
#include "engine/scene/Component.h"

namespace brix {

class Image;
class Payload;

/// While a shot is held, swaps the three shot families for a handle that glows in the colour of the chosen one.
class TutorialShotJoystickVisibilityController : public Component {
public:
    Ref<GameObject> leftShot;
    Ref<GameObject> rightShot;
    Ref<GameObject> straightShot;
    Ref<Image> handle;
    Sprite pullGlowSprite;
    Sprite cutGlowSprite;
    Sprite driveGlowSprite;

private:
    void OnEnable() override;
    void EventOnShotJoystickDown(const Payload& shot);
    void ToggleFamilies(bool show);
};

}  // namespace brix

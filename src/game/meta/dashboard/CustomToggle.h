#pragma once

#include <string>

#include "engine/assets/AssetTypes.h"
#include "engine/scene/Component.h"

namespace brix {

class Image;
class Toggle;

/// Gives a switch a picture for on and one for off, and can set it from a preference, which it never writes.
class CustomToggle : public Component {
public:
    Sprite onSprite;
    Sprite offSprite;
    Ref<Toggle> toggle;         ///< When unset, the one on this object.
    Ref<Image> checkMarkImage;  ///< When unset, the one at "Background/Checkmark".
    bool savingToPlayerPrefs = false;
    std::string playerPrefString;

private:
    void OnCreate() override;
    void OnEnable() override;

    void Show(bool isOn);
};

}  // namespace brix

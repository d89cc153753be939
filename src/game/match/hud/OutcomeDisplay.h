#pragma once

#include "engine/assets/AssetTypes.h"
#include "engine/scene/Component.h"

namespace brix {

class Image;

/// The badge of the last ball's outcome. It stays until the next one, or until the HUD returns from behind a popup.
class OutcomeDisplay final : public Component {
public:
    Ref<Image> outcomeImage;
    Sprite outcomeSprites_0;
    Sprite outcomeSprites_1;
    Sprite outcomeSprites_2;
    Sprite outcomeSprites_3;
    Sprite outcomeSprites_4;
    Sprite outcomeSprites_6;
    Sprite outcomeSprites_Out;

    void ShowOutcomeUi(int runs);

private:
    void OnEnable() override;
    const Sprite& PictureOf(int runs) const;
};

}  // namespace brix

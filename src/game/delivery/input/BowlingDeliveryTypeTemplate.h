#pragma once

#include <string>

#include "engine/assets/AssetTypes.h"
#include "engine/scene/Component.h"

namespace brix {

class Image;
class Text;

struct DeliveryTypeImageReference {
    Sprite activeSpriteArrow;
    Sprite inActiveSpriteArrow;
};

/// The look of one delivery-type button: chosen or not, for a fast bowler or a spinner.
class BowlingDeliveryTypeTemplate final : public Component {
public:
    Sprite activeSpriteBase;
    Sprite inActiveSpriteBase;
    DeliveryTypeImageReference fastImageReferences;
    DeliveryTypeImageReference spinImageReferences;
    Ref<Image> imageBase;
    Ref<Image> imageArrow;
    Ref<Text> ballTypeText;

    /// `currentDeliveryType` is the bowler kind: 0 fast, 1 spin. Any other leaves the arrow alone.
    void UpdateTemplate(bool active, int currentDeliveryType);
    void SetBallTypeText(std::string typeText);
};

}  // namespace brix

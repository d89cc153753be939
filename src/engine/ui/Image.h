#pragma once

#include <optional>

#include "engine/assets/AssetTypes.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ImageStyle.h"

namespace brix {

/// A rounded box, a picture, or a picture on a box; `color` tints both.
class Image : public Graphic {
public:
    std::optional<BoxStyle> box;
    Sprite sprite;
    ImageFit fit = ImageFit::Contain;
    /// Drains the picture's colour, as for something locked.
    bool greyscale = false;
    /// The share that is shown.
    float fillAmount = 1;
    FillDirection fillDirection = FillDirection::Right;

    void Draw(DrawItem& item, std::vector<DrawItem>& list) override;
    bool IsOpaque() const override;
};

}  // namespace brix

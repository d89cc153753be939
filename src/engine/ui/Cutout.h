#pragma once

#include "engine/ui/Graphic.h"

namespace brix {

/// Covers its rectangle in `color`, but for a rounded hole over another widget: a spotlight.
class Cutout : public Graphic {
public:
    /// Without one, nothing is left out.
    Ref<RectTransform> hole;
    /// How far the hole reaches beyond that rectangle.
    float margin = 0;
    float radius = 32;
    bool touchesPassHole = true;

    void Draw(DrawItem& item, std::vector<DrawItem>& list) override;
    bool Catches(Vector2 point) const override;

private:
    Rect HoleOnCanvas() const;
};

}  // namespace brix

#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/ui/Widget.h"

namespace brix {

struct DrawItem;

/// Something on the canvas that is drawn or can be touched. A plain Graphic draws nothing: it is a touch area.
class Graphic : public Widget {
public:
    Color color;
    /// Stops touches, and hands them to the nearest PointerHandler on or above its object.
    bool raycastTarget = true;
    /// The touchable area is at least this wide and high, however small the rectangle.
    float minTouchSize = 0;

    /// Adds what it shows to `list`, by giving `item`, which is already placed and tinted, a shape.
    virtual void Draw(DrawItem& /*item*/, std::vector<DrawItem>& /*list*/) {}
    /// Whether a touch inside its rectangle, at that canvas point, lands on it.
    virtual bool Catches(Vector2 /*point*/) const { return true; }
    /// Whether nothing behind its rectangle can be seen.
    virtual bool IsOpaque() const { return false; }
};

}  // namespace brix

#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/ui/Affine.h"

namespace brix {

class Graphic;

/// A shown Graphic with all that its ancestors do to it. Drawing, hit-testing and listing all start from these, so
/// they cannot disagree.
struct PlacedGraphic {
    Graphic* graphic = nullptr;
    Affine toCanvas;
    Rect rect;
    Rect clip;
    Color color;
    bool greyed = false;
    int order = 0;
    bool touchable = true;

    /// In canvas units, with what is masked cut off.
    Rect VisibleBounds() const { return toCanvas.Bounds(rect).Intersection(clip); }
    /// In its own space.
    Rect TouchRect() const;
    bool IsHit(Vector2 point) const;
};

/// A held button is drawn smaller, but must not slip from under the finger.
enum class PressFeedback { Shown, Ignored };

/// Back to front.
std::vector<PlacedGraphic> PlaceGraphics(PressFeedback feedback);

}  // namespace brix

#pragma once

#include <cmath>

#include "engine/ui/Widget.h"

namespace brix {

/// Lays its rectangle between two canvas points, so that the Graphic beside it shows as a line. The rectangle's width
/// is the line's, and its top is at `to`.
class Line final : public Widget {
public:
    void SetEnds(Vector2 from, Vector2 to) const {
        RectTransform& rect = GetRect();
        rect.SetSize({rect.Size().x, Distance(from, to)});
        gameObject->SetPosition(Vector3::From((from + to) / 2));
        gameObject->SetEulerAngles({0, 0, SignedAngle(Vector2{0, 1}, to - from)});
    }
};

}  // namespace brix

#pragma once

#include "engine/math/Matrix.h"
#include "engine/math/Rect.h"

namespace brix {

/// A flat transform: where a widget's own axes and origin lie on the canvas.
struct Affine {
    Vector2 xAxis{1, 0};
    Vector2 yAxis{0, 1};
    Vector2 origin;

    /// The transform as seen from the front: depth is dropped.
    static Affine From(const Matrix& m) { return {m.x.XY(), m.y.XY(), m.origin.XY()}; }

    Vector2 Apply(Vector2 point) const { return origin + xAxis * point.x + yAxis * point.y; }
    /// The inverse of Apply. Meaningless once the transform has collapsed.
    Vector2 Unapply(Vector2 point) const;
    /// True when it squeezes everything into a line or a point, as a scale of zero does.
    bool Collapsed() const;
    /// The upright rectangle around the transformed `rect`.
    Rect Bounds(const Rect& rect) const;
};

}  // namespace brix

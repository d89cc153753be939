#pragma once

#include "engine/math/Vector.h"

namespace brix {

/// Turns stick vectors into degrees from 0 to 360, clockwise from screen-up.
class TolvoAngleCalculator {
public:
    TolvoAngleCalculator() = delete;

    /// The angle of the move from `oldPoint` to `newPoint`, which must differ.
    static float GetRelativeAngle(Vector2 newPoint, Vector2 oldPoint);
    /// Folds `swipeAngle`, the arc tangent of x over y, into the quadrant of `direction`.
    static float GetAngleInOto360(Vector2 direction, float swipeAngle);
};

}  // namespace brix

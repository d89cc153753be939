#include "game/batting/input/TolvoAngleCalculator.h"

#include <cmath>

namespace brix {

float TolvoAngleCalculator::GetRelativeAngle(Vector2 newPoint, Vector2 oldPoint) {
    const Vector2 move = newPoint - oldPoint;
    // Adding zero turns a negative zero, which would flip the quotient's sign, into a positive one.
    return GetAngleInOto360(move, std::atan(move.x / (move.y + 0.0F)) * math::kRadToDeg);
}

float TolvoAngleCalculator::GetAngleInOto360(Vector2 direction, float swipeAngle) {
    if (std::isnan(direction.x) || std::isnan(direction.y)) return 180;
    if (direction.y < 0) return swipeAngle + 180;
    return direction.x < 0 ? swipeAngle + 360 : swipeAngle;
}

}  // namespace brix

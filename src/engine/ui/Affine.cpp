/*
 * Maps points between a widget's axes and the canvas with two-dimensional cross products.
 */
#include "engine/ui/Affine.h"

#include <cmath>

namespace brix {
namespace {

constexpr float kLeastArea = 1e-6F;

float Wedge(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

}  // namespace

Vector2 Affine::Unapply(Vector2 point) const {
    const Vector2 offset = point - origin;
    // Solves offset = xAxis * x + yAxis * y for x and y; the divisor is zero when the axes are
    // parallel.
    return Vector2{Wedge(offset, yAxis), Wedge(xAxis, offset)} / Wedge(xAxis, yAxis);
}

bool Affine::Collapsed() const {
    // Written as a negation so that a NaN area counts as collapsed too.
    return !(std::abs(Wedge(xAxis, yAxis)) > kLeastArea);
}

Rect Affine::Bounds(const Rect& rect) const {
    const Vector2 centre = Apply(rect.Center());
    const float width = std::abs(xAxis.x) * rect.width + std::abs(yAxis.x) * rect.height;
    // Absolute values keep the size positive under rotation or mirroring.
    const float height = std::abs(xAxis.y) * rect.width + std::abs(yAxis.y) * rect.height;
    return {centre.x - width / 2, centre.y - height / 2, width, height};
}

}  // namespace brix

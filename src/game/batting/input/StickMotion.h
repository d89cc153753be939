#pragma once

#include <cmath>
#include <optional>
#include <utility>

#include "game/batting/input/TolvoAngleCalculator.h"

namespace brix {

/// A screen reports a moving finger at least this often: until then, a stick that has not changed since it last moved
/// may be in the middle of a move. It is longer than the time between reports that come 30 times a second.
inline constexpr double kLongestTouchGap = 0.05;

/// Follows a stick and tells which way it is being swept, ignoring jitter.
class StickMotion {
public:
    /// The angle of the move since the last one reported, once the stick's length has changed by more than `threshold`.
    std::optional<float> Sample(Vector2 newPoint, float threshold) {
        if (std::abs(newPoint.Length() - oldPoint.Length()) <= threshold) return std::nullopt;
        return TolvoAngleCalculator::GetRelativeAngle(newPoint, std::exchange(oldPoint, newPoint));
    }
    /// Where the next move is measured from.
    Vector2 From() const { return oldPoint; }
    /// Forgets the moves before: the next one is measured from that point.
    void StartAt(Vector2 point) { oldPoint = point; }

private:
    Vector2 oldPoint;
};

}  // namespace brix

#pragma once

#include <cmath>
#include <optional>
#include <utility>

#include "engine/math/Vector.h"
#include "game/batting/input/TolvoAngleCalculator.h"

namespace brix {

/// Where the first drag of a single stick picked the shot, in radii of the base from its centre once the base has been
/// placed for the shot, and when on the real clock: the stroke sets off from there, on the rim.
struct StickPick {
    Vector2 place;
    double realTime = 0;
    /// How fast the drag that picked it went, in radii of the base a second.
    float pace = 0;
    /// Whether that is told for good: a drag picked just after a rest has its pace from the reports that follow.
    bool isPaceKnown = true;
};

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

#pragma once

#include <optional>

#include "engine/math/Vector.h"

namespace brix::bot {

/// One finger on the screen. It makes one straight gesture at a time, a step each frame, through the ordinary input
/// queue. Positions are canvas units and times are seconds.
class Thumb {
public:
    struct Gesture {
        Vector2 from;
        Vector2 to;
        /// After the press and before it starts to move.
        double rest = 0;
        double travel = 0;
        /// At the end, before it lifts.
        double hold = 0;
    };

    explicit Thumb(int finger) : finger(finger) {}

    /// Lifts first if it is down. The press comes with the next step.
    void Start(const Gesture& next);
    /// Moves on from where it is without lifting, or starts afresh if it is up. The gesture's `from` is ignored then.
    void Drag(const Gesture& next);
    void Tap(Vector2 point);
    void Lift();
    bool IsBusy() const { return gesture.has_value(); }
    bool IsDown() const { return position.has_value(); }
    /// Where it is, while it is down.
    std::optional<Vector2> Position() const { return position; }
    /// Before each frame, with the frame's length.
    void Step(double seconds);

private:
    int finger;
    std::optional<Gesture> gesture;
    double elapsed = 0;
    /// Where it is, while it is down.
    std::optional<Vector2> position;
};

}  // namespace brix::bot

#pragma once

#include <optional>
#include <vector>

#include "engine/math/Vector.h"

namespace brix::bot {

/// One finger on the screen. It makes one straight gesture at a time through the ordinary input queue, and the screen
/// reports it as a device does: each report is stamped with its moment and holds where the finger was then. Positions
/// are canvas units and times are seconds.
class Thumb {
public:
    struct Gesture {
        Vector2 from;
        Vector2 to;
        /// After the press and before it starts to move.
        double rest = 0;
        double travel = 0;
        /// At the end, before it lifts; below zero, it lifts that long before the end, on its way.
        double hold = 0;
        /// When it presses, on the engine's real clock; without it, as the next frame ends.
        std::optional<double> at;
    };

    /// How the screen reports the finger.
    struct Screen {
        /// Reports a second, on the screen's own clock. With none it reports once a frame, at the frame's end, and a
        /// frame that brings the finger to the end of its gesture shows it there before it lifts.
        double rate = 0;
        /// The moment of one report on the engine's real clock; the others lie 1 / rate apart.
        double phase = 0;
        /// Whether a finger that has not moved is reported again.
        bool reportsStill = false;
    };
    /// A phone's touch panel, which reports a finger at every tick while it is down.
    static constexpr Screen Panel(double rate, double phase) { return {rate, phase, true}; }
    /// A mouse, which reports only changes.
    static constexpr Screen Mouse(double rate, double phase) { return {rate, phase, false}; }

    /// Reported once a frame.
    explicit Thumb(int finger) : finger(finger) {}
    Thumb(int finger, Screen screen) : finger(finger), screen(screen) {}

    /// Lifts first if it is down.
    void Start(const Gesture& next);
    /// Moves on from where it is without lifting, or starts afresh if it is up. The gesture's `from` is ignored then.
    void Drag(const Gesture& next);
    void Tap(Vector2 point);
    /// Lifts it now; the screen reports that with the next frame, or later.
    void Lift();
    bool IsBusy() const { return gesture.has_value(); }
    bool IsDown() const { return position.has_value(); }
    /// Where it is, while it is down.
    std::optional<Vector2> Position() const { return position; }
    /// Before each frame, with the frame's length: posts what the screen reports within that frame.
    void Step(double seconds);

private:
    /// The moments of the screen's reports within the next frame, in seconds after its start.
    std::vector<double> Reports(double start, double seconds) const;
    /// Moves the finger to where its gesture has it at that moment, where it may press or lift.
    void Follow(double moment);
    /// Tells the game what the screen sees at `time`.
    void Report(double time);

    int finger;
    Screen screen;
    std::optional<Gesture> gesture;
    /// When the gesture began: its press, or the moment a drag took it on from where the last one had left it.
    double begun = 0;
    /// Where it is, while it is down.
    std::optional<Vector2> position;
    /// Where the screen last reported it, while the screen has it down.
    std::optional<Vector2> shown;
    /// Where it lifted, until the screen reports that.
    std::optional<Vector2> liftedAt;
};

}  // namespace brix::bot

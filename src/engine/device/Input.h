#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector.h"

namespace brix {

/// Something that the player did. Positions are canvas units from the bottom left.
struct InputEvent {
    enum class Kind { FingerDown, FingerMove, FingerUp, Wheel, KeyDown, KeyUp, Text };

    Kind kind = Kind::FingerDown;
    int finger = 0;
    Vector2 position;
    /// Notches, positive away from the player.
    float wheel = 0;
    /// Typed UTF-8, or a key's name: "A", "1", "Space", "Backspace", "Return", "Escape", "Left" and so on.
    std::string text;
    /// When the player did it, on the real clock, as its source knows it; posting an event without one is a fault.
    /// The frame that sees an event takes none later than its own.
    std::optional<double> time;
};

struct Touch {
    enum class Phase { Began, Moved, Stationary, Ended };

    int finger = 0;
    Phase phase = Phase::Began;
    Vector2 position;
    /// Since the last frame.
    Vector2 delta;
};

/// The platform posts events at any time; the next frame sees them, in order. Each event carries its own moment.
namespace Input {

/// Reports an event without a time to Diagnostics, and drops it.
void Post(InputEvent event);

const std::vector<InputEvent>& Events();
/// The fingers that are down or were lifted in this frame, oldest first.
const std::vector<Touch>& Touches();
bool WasKeyPressed(std::string_view key);
bool IsKeyHeld(std::string_view key);

}  // namespace Input

}  // namespace brix

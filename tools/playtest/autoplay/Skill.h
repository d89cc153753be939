#pragma once

namespace brix::bot {

/// How good a player an automatic thumb is. Errors are standard deviations.
struct Skill {
    /// Seconds between something happening on the screen and his acting on it.
    double reactionTime;
    /// Seconds.
    float timingError;
    /// Degrees by which a swipe strays from the way it was meant to go.
    float aimError;
    /// Stick units by which the bat, at contact, misses the place that he meant it for.
    float stickAimError;
    /// Canvas units a second: each swipe lies between the two.
    float slowestSwipe;
    float fastestSwipe;
    /// The share of balls whose length he reads right from the bounce marker; he takes the rest for the other length.
    float readsLength;
    /// The share of those for which he also moves his feet.
    float usesFeet;
    /// Whether he pays coins, once a match, to save his wicket in a level that has beaten him three times.
    bool savesWicket = false;
};

inline constexpr Skill kNovice{0.3, 0.07F, 11, 0.3F, 450, 2200, 0.8F, 0.4F, true};
inline constexpr Skill kExpert{0.2, 0.025F, 4, 0.08F, 750, 950, 1, 1};

}  // namespace brix::bot

#pragma once

#include <deque>
#include <optional>

#include "engine/math/Vector.h"
#include "playtest/autoplay/Role.h"
#include "playtest/autoplay/Sight.h"

namespace brix::bot {

/// Bats in a match. He picks his shot and moves his feet by the bounce marker, judges the ball's arrival from what he
/// saw a moment ago, and swipes so as to be in mid-stroke when it comes.
class Batter : public Role {
public:
    /// One way to play a ball.
    struct Stroke {
        /// Of the three-button control.
        const char* button;
        /// Degrees clockwise from up.
        float angle;
        /// How far the thumb should have travelled when the ball arrives: on the single stick, and from a button.
        float travelOnStick;
        float travelFromButton;
        /// How far to the off side of his feet the bat then is.
        float reach;
    };

    void Act(Player& player) override;

private:
    struct Glimpse {
        double time;
        float z;
    };

    void Prepare(Player& player);
    void ReadMarker(Player& player, Vector3 marker);
    void Walk(Player& player, float distance);
    /// Seconds from now, once he has seen enough of the ball.
    std::optional<double> TimeToArrival(const Player& player);
    void Swing(Player& player, double timeToArrival);

    Sight controls{"PlayerInputPanel"};
    Sight ball{"Ball2/Ball2Mesh"};
    Sight marker{"BounceMarker"};

    std::deque<Glimpse> glimpses;
    std::optional<double> markerSeenAt;
    Stroke stroke{};
    float swipeSpeed = 0;
    float timingError = 0;
    bool isPrepared = false;
    bool hasReadMarker = false;
    bool hasSeenBall = false;
    bool hasSwung = false;
};

}  // namespace brix::bot

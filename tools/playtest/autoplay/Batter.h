#pragma once

#include <deque>
#include <optional>

#include "engine/math/Vector.h"
#include "playtest/autoplay/Role.h"
#include "playtest/autoplay/Sight.h"

namespace brix::bot {

/// Bats in a match. He reads the bounce marker, picks the shot that suits the ball and moves his feet, then presses the
/// shot stick and holds it. He sweeps the stick through its centre as the ball arrives, on to where he means the shot
/// to go; the sweep's speed is its power.
class Batter : public Role {
public:
    /// One way to play a ball, as a player learns it by playing.
    struct Stroke {
        /// Of the three-button control.
        const char* button;
        /// Of the first drag that picks it on the single stick, in degrees clockwise from up.
        float angle;
        /// How far to the off side of his mark the shot meets the ball best.
        float reach;
        /// Where he takes the stick before he sweeps it, whichever control he uses.
        Vector2 backlift;
        /// Where he sweeps the stick, for a shot into the field, and how far along the pitch the bat is as the stick
        /// passes its centre.
        Vector2 aim;
        float hittingZ;
    };

    void Act(Player& player) override;

private:
    struct Glimpse {
        double time;
        float x;
        float z;
    };

    void Prepare(Player& player);
    void ReadMarker(Player& player, Vector3 marker);
    /// Presses once he can tell a short ball's line from the way it comes off the pitch; says whether he has.
    bool JudgeShortBall(Player& player);
    void Press(Player& player);
    void TakeBacklift(Player& player);
    void Walk(Player& player, float distance);
    /// Seconds from now, once he has seen enough of the ball.
    std::optional<double> TimeToArrival(const Player& player);
    void Swing(Player& player, double timeToArrival);
    /// The pressed stick's base, as its centre and its half size.
    std::optional<std::pair<Vector2, Vector2>> StickBase(double now);

    Sight controls{"PlayerInputPanel"};
    Sight singleStick{"Floating Joystick/Background"};
    Sight buttonStick{"FloatingJoystick_BattingInput/Background"};
    Sight ball{"Ball2/Ball2Mesh"};
    Sight marker{"BounceMarker"};

    std::deque<Glimpse> glimpses;
    std::optional<double> markerSeenAt;
    /// Across and along the pitch, for a short ball.
    std::optional<Vector2> pitchesAt;
    Stroke stroke{};
    /// Where the sweep goes, in stick units from the base's centre.
    Vector2 sweepTo;
    float swipeSpeed = 0;
    float timingError = 0;
    Vector2 aimError;
    bool isPrepared = false;
    bool hasReadMarker = false;
    bool hasPressed = false;
    bool hasTakenBacklift = false;
    double pressedAt = 0;
    bool hasSeenBall = false;
    bool hasSwung = false;
};

// What a player learns about the game by playing it.
inline constexpr Batter::Stroke kDrive{"Drive", 180, 0.1F, {0, 0.82F}, {0.4F, -0.75F}, 0.55F};
inline constexpr Batter::Stroke kPull{"Pull", 68, 0, {-0.88F, -0.45F}, {0.4F, 0.1F}, 0.63F};
inline constexpr Batter::Stroke kCut{"Cut", 296, 0.85F, {0.88F, -0.44F}, {-0.35F, 0.1F}, -0.6F};
/// A ball that pitches further from him than this gets too high to drive. It also has room to move after it pitches,
/// so he judges its line from how it comes off the pitch: a short ball past this line is cut, any other pulled.
inline constexpr float kShortOfALength = 5;
inline constexpr float kCuttingLine = 0.5F;

/// How much of a straight sweep lies before it passes closest to the stick's centre.
double ShareBeforeCentre(Vector2 from, Vector2 to, Vector2 centre);

}  // namespace brix::bot

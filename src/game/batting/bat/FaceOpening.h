#pragma once

#include <deque>
#include <optional>

#include "game/batting/bat/CleanHit.h"

namespace brix {

/// How far the face of the bat that hits is open, from the pace of its swing. Still, or before the blade has come down
/// to the ball's path, it is closed. Swept from the backlift on through the ball, it opens, fully when the sweep is
/// fast. A bat let go of, or whose sweep ended a moment ago, is still.
///
/// It is judged on the real clock, from the sweep's progress at each report of the finger, and over a stretch of time
/// and of the sweep, so that it comes out the same however often frames come, and whether or not the game's clock
/// runs.
class FaceOpening {
public:
    /// The sweep's progress at a report of the finger, 0 at the backlift to 1 at the far rim of the stick, or none
    /// while no stroke is under way; the stick went straight there from its last place, setting off at `setOff`.
    void Sample(double realTime, std::optional<float> progress, double setOff);
    /// A new shot has begun: what follows is a new sweep.
    void Restart();
    /// As of the last sample.
    BatFace Now() const { return face; }
    /// At a moment after the last sample, with the stick at `progress` then, on its way from its last place since
    /// `setOff`.
    BatFace At(double time, std::optional<float> progress, double setOff) const;

private:
    /// When, on its way from its last place, the stick set off and when it got to the next.
    struct Move {
        double setOff;
        double arrival;
    };
    /// Where the stick came to, and when: it was reported there at `time`, having left the place before at `setOff`
    /// and come there at `arrival`.
    struct Reading {
        double time;
        float progress;
        Move move;

        /// On its way from `from`.
        float PlaceAt(double at, float from) const;
    };

    void Take(double realTime, Reading reading);
    /// How far the sweep has come over the last moment.
    float PaceAt(double now) const;

    /// Where the stick came to, over the last moment and since the sweep was restarted.
    std::deque<Reading> recent;
    /// Where the sweep under way set off, and the furthest that it has come.
    float sweptFrom = 0;
    float furthest = 0;
    BatFace face;
};

}  // namespace brix

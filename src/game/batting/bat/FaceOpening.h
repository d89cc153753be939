#pragma once

#include <deque>
#include <optional>

#include "game/batting/bat/CleanHit.h"

namespace brix {

/// How far the face of the bat that hits is open, from the pace of its swing. Still, or before the blade has come down
/// to the ball's path, it is closed. Swept from the backlift on through the ball, it opens, fully when the sweep is
/// fast. A bat let go of, or whose sweep ended a moment ago, is still.
///
/// It is judged on the real clock, at the moment asked, with the stick where it was last reported, and over a stretch
/// of time and of the sweep, so that it comes out the same however often frames come, and whether or not the game's
/// clock runs.
class FaceOpening {
public:
    /// When, on its way from its last place to the next that a sample gives, the stick set off and when it got there.
    struct Move {
        double setOff;
        double arrival;
    };

    /// The sweep's progress at a time of the real clock: 0 at the backlift to 1 at the far rim of the stick, none while
    /// no stroke is under way.
    void Sample(double realTime, std::optional<float> progress);
    /// The stick has jumped under a still finger, or a new shot has begun: what follows is a new sweep.
    void Restart();
    /// As of the last sample.
    BatFace Now() const { return face; }
    /// At a moment between the last sample and the next, which comes at `nextTime` with `nextProgress`, with the stick
    /// on its way there as `MoveTo` tells.
    BatFace Between(double time, double nextTime, std::optional<float> nextProgress) const;
    /// The stick goes from its last place to the next over the time between two touches at most, and no slower than
    /// it came to its last place: a finger on the move keeps its pace, so a stick that has come less far than that
    /// reached its place early, at the rim or where the finger stopped, and was still after. None without a move.
    std::optional<Move> MoveTo(double nextTime, std::optional<float> nextProgress) const;

private:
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

#pragma once

#include <cstdint>
#include <deque>
#include <optional>

#include "engine/math/Vector.h"
#include "game/batting/input/StickMotion.h"
#include "game/frame/state/ShotType.h"

namespace brix {

class GameObject;
class Joystick;

/// Turns the bat's face to the direction in which the stick is swept. For every bat controller.
///
/// A stick whose finger's path is known here is read at each report of the finger in turn, from the moment the stroke
/// set off: the face is aimed the way that the stick moved to it, and turns towards its aim for the time between two
/// reports, so that the same reports turn it alike whenever frames come. A stick told of by the other phone is read
/// once a frame.
class BatFaceSteering {
public:
    /// The face angle, in degrees, at the two ends of a shot's half circle of sweeps.
    struct AngleRange {
        float start;
        float end;
    };

    static constexpr float kRestingAngle = -90;

    AngleRange pullsAngleRange{170, 350};
    AngleRange cutsAngleRange{350, 170};
    AngleRange drivesAngleRange{350, 170};
    AngleRange pullDrivesAngleRange{350, 170};
    AngleRange cutDrivesAngleRange{300, 200};
    /// The smallest change of the stick's length that turns the face.
    float relativeMovementThreshold = 0.02F;
    /// How fast the face comes round: at 20 it makes a third of its remaining turn in each sixtieth of a second of
    /// game time (the uncut clock, through a frame that the engine cuts), and more makes it faster, at any frame rate.
    float rotationSpeedMultiplier = 20;

    /// Once a frame while the stick steers the bat, with the stick as it is now, and the local stick whose path it
    /// follows, if there is one. A stick that did not steer it in the last frame begins a stroke.
    void Steer(GameObject& batFace, ShotType shot, Vector2 stick, const Joystick* local = nullptr);
    static void Rest(GameObject& batFace);
    /// The face's angle at a moment of the real clock since the stroke set off, as the steering turned it; none
    /// before that or while no stroke is steered.
    std::optional<float> AngleAt(double realTime) const;

private:
    /// Where the face stood and was aimed at a moment of the real clock.
    struct Turn {
        double time;
        float angle;
        float aim;
        /// Turned on towards its aim until that moment.
        float At(double when, const BatFaceSteering& steering) const;
    };

    /// Aims the face the way that the stick has moved, once its length has changed by more than the threshold.
    void Aim(ShotType shot, Vector2 stick);
    /// Turns the face on until that moment, then aims it with the stick there.
    void ReadAt(double time, ShotType shot, Vector2 stick);
    AngleRange RangeOf(ShotType shot) const;
    /// Of the remaining turn, in that much time on the uncut clock.
    float ShareTurned(double seconds) const;

    StickMotion motion;
    /// While the next move is the first of the stroke, from where it set off.
    bool isFirstMove = false;
    /// The turns of this stroke, over the last moment.
    std::deque<Turn> turns;
    std::optional<std::int64_t> steeredFrame;
};

}  // namespace brix

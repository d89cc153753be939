#pragma once

#include <array>
#include <deque>
#include <optional>
#include <utility>

#include "engine/math/Rect.h"
#include "engine/scene/Component.h"
#include "game/batting/input/StickMotion.h"
#include "game/frame/state/ShotType.h"

namespace brix {

class Joystick;
class Payload;

/// Measures how fast the shot stick is swept along the chosen shot, in stick radii a second, and publishes that once
/// for each physics step. Jitter, a resting thumb and a sweep against the shot do not count.
///
/// A frame's physics steps run before its touches are handed out, and a screen reports a finger at most once a frame,
/// often less. So a step does not look at the stick itself: it is noted, and taken as a sample once the touches have
/// come, at its own time on the finger's path, which runs straight from one reported place to the next. The states,
/// their thresholds and the pace are the same as if each step had seen the finger: one sample is still one 5 ms step,
/// but a move is shared among the steps that it took, rather than landing on one of them and leaving the others still,
/// and so 30 still samples are 0.15 s of a resting thumb at any frame rate. A jump of the stick (a press, a lift, a
/// base placed afresh) starts the path again, so that it is no sweep. A finger is taken to have stopped only when no
/// report has moved the stick for `kLongestTouchGap`, and a move after a rest to have taken as long as the wait for
/// the next report, so the samples of a resting stick, and of a first move, are published that much later. Each pace
/// is kept by its step's time, so that a ball met between two frames is hit with the swipe as it was then.
class BatsmanSwipeSpeedCalculator : public Component {
public:
    enum SwipeState { Meaningful, NotMoving, Meaningless };
    using PerState = std::array<int, 3>;

    /// The samples that it takes to enter each state.
    PerState stateThresholds{1, 30, 10};
    float relativeMovementThreshold = 0.002F;

    /// The pace published for the last step of this stroke at or before that moment of this frame on the real clock,
    /// or for its first step if all came later; none while nothing has been published since the shot was picked. A
    /// ball met between two frames is hit with the swipe as it was then.
    std::optional<float> PaceAt(double realTime) const;

private:
    void OnEnable() override;
    void OnPhysicsStep() override;
    void OnUpdate() override;

    void Callback_Shot_Joystick_Down(const Payload& shot);
    void Callback_Shot_Joystick_Up(const Payload& letGo);
    /// A moment of this frame on the real clock, in game time.
    static double GameTimeOf(double realTime);
    void StopInput();
    void RestartSwipe();

    /// Where the stick was, and at what game time.
    struct PathPoint {
        Vector2 at;
        double time = 0;
    };
    /// Straight from `from` through `via` to `to`, still before and after.
    struct Path {
        PathPoint from;
        PathPoint via;
        PathPoint to;
        Vector2 At(double time) const;
    };

    /// Reads the stick after the touches, and takes the noted steps that the finger's path now covers as samples.
    void FollowStick();
    /// Takes every noted step as a sample, the finger being where it was last reported.
    void TakeAllSamples();
    /// The path begins again where the stick is now: a press, a lift or a moved base makes the stick jump, and a jump
    /// is no sweep.
    void StartPath(const Joystick* stick);
    /// For a shot that a single stick's drag picked in this frame, publishes that drag's pace.
    void PublishPickPace();
    /// From the rest through the first move to `next`. The first move took as long as the time from it to `next`, the
    /// next report, which a screen makes about as often as the one before; with no next report, as long as the time
    /// since the stick was read before it, for touches are handed out once a frame at most.
    Path FirstMoveTo(PathPoint next) const;
    /// Takes the noted steps up to that game time as samples on the path, which then ends there.
    void TakeSamples(double until, const Path& path);
    /// The sample of the step at that game time.
    void Sample(Vector2 stick, double time);
    /// Tells of the pace at that game time.
    void Publish(double time, float pace);
    void CountSample(Vector2 stick);
    void UpdateState();
    void Measure(Vector2 stick);

    bool isUserGivingInput = false;
    ShotType selectedShotType = ShotType::None;
    StickMotion motion;
    SwipeState currentSwipeState = Meaningless;
    PerState stateCounter{};
    Vector2 swipeStartPosition;
    float swipeDistance = 0;
    float swipeDuration = 0;

    /// The physics steps not yet taken as samples, and the game time of the last of them.
    int notedSteps = 0;
    double lastNotedStep = 0;
    /// The finger's path is known up to this point.
    PathPoint known;
    /// A move reported after a rest, which is not yet known to have begun, and how long it took if no report follows.
    std::optional<PathPoint> firstMove;
    double loneMoveTook = 0;
    double lastMoveReport = 0;
    /// When the stick was last read.
    double lastRead = 0;
    /// Where the stick's base lay as the path began.
    Rect pathBase;
    /// The paces published since the stroke was picked, over the last moment, by the game time of their steps.
    using TimedPace = std::pair<double, float>;
    std::deque<TimedPace> published;
};

}  // namespace brix

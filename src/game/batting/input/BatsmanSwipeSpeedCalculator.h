#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <utility>

#include "engine/scene/Component.h"
#include "game/batting/input/StickMotion.h"
#include "game/frame/state/ShotType.h"

namespace brix {

class Joystick;
class Payload;

/// Measures how fast the shot stick is swept along the chosen shot, in stick radii a second, and publishes that once
/// for each physics step. Jitter, a resting thumb and a sweep against the shot do not count.
///
/// A step does not look at the stick as the frame left it: it takes the stick where its finger's path had it at the
/// step's own moment, once the path is known there. A frame's steps run before its touches are handed out, so they are
/// noted and taken as samples later, in order: the states, their thresholds and the pace are those of a stick looked
/// at every 5 ms, however often the screen reports and frames come. A stroke starts at the moment it sets off, and its
/// first sample is the first step a whole step after that, over the time since the set-off. Each pace is kept by its
/// step's time, so that a ball met between two frames is hit with the swipe as it was then. The bus hears of the pick's
/// pace once the finger's way has told it, and of the steps that followed it then, in order.
class BatsmanSwipeSpeedCalculator : public Component {
public:
    enum SwipeState { Meaningful, NotMoving, Meaningless };
    using PerState = std::array<int, 3>;

    /// The samples that it takes to enter each state.
    PerState stateThresholds{1, 30, 10};
    float relativeMovementThreshold = 0.002F;

    /// The pace published for the last step of this stroke at or before that moment of the real clock, or for its
    /// first step if all came later; none while nothing has been published since the shot was picked.
    std::optional<float> PaceAt(double realTime) const;

private:
    void OnEnable() override;
    void OnPhysicsStep() override;
    void OnUpdate() override;

    void Callback_Shot_Joystick_Down(const Payload& shot);
    void Callback_Shot_Joystick_Up(const Payload& letGo);
    void StopInput();
    void RestartSwipe();

    /// Takes the noted steps that the stick's path now covers as samples, or all of them once the stick is let go of.
    void TakeSamples();
    /// For a shot that a single stick's drag picked, publishes that drag's pace at the moment of the pick.
    void PublishPickPace();
    /// The pick's pace as its finger's way has told it since; once that is for good, or `isForGood`, the bus hears of
    /// it and of the paces published after it.
    void TellPickPace(bool isForGood = false);
    /// The sample of the step at that game time, which lasted `span` on the uncut clock.
    void Sample(Vector2 stick, double time, float span);
    /// Tells of the pace at that game time.
    void Publish(double time, float pace);
    void CountSample(Vector2 stick);
    void UpdateState();
    void Measure(Vector2 stick, float span);

    bool isUserGivingInput = false;
    ShotType selectedShotType = ShotType::None;
    StickMotion motion;
    SwipeState currentSwipeState = Meaningless;
    PerState stateCounter{};
    Vector2 swipeStartPosition;
    float swipeDistance = 0;
    float swipeDuration = 0;

    /// The index of the next physics step to take as a sample, and that of the last one that has run.
    std::int64_t nextStep = 0;
    std::int64_t lastStep = 0;
    /// The moment of the last step taken as a sample, or where the stroke set off, on the real clock.
    double sampledUntil = 0;
    /// The paces published since the stroke was picked, over the last moment, by the game time of their steps.
    using TimedPace = std::pair<double, float>;
    std::deque<TimedPace> published;
    /// The game time at which the pick's pace was published.
    std::optional<double> pickPublishedAt;
    /// The moment of the pick whose pace the bus waits to hear of, on the real clock.
    std::optional<double> untoldPickAt;
};

}  // namespace brix

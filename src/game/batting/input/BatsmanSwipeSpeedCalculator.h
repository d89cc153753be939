#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "game/batting/input/StickMotion.h"
#include "game/frame/state/ShotType.h"

namespace brix {

class Payload;

/// Measures how fast the shot stick is swept along the chosen shot, in stick radii a second, and publishes that on
/// every physics step. Jitter, a resting thumb and a sweep against the shot do not count.
class BatsmanSwipeSpeedCalculator : public Component {
public:
    enum SwipeState { Meaningful, NotMoving, Meaningless };
    using PerState = std::array<int, 3>;

    /// The samples that it takes to enter each state.
    PerState stateThresholds{1, 30, 10};
    float relativeMovementThreshold = 0.002F;

private:
    void OnEnable() override;
    void OnPhysicsStep() override;

    void Callback_Shot_Joystick_Down(const Payload& shot);
    void Callback_Shot_Joystick_Up();
    void RestartSwipe();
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
};

}  // namespace brix

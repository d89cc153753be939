#pragma once

#include "engine/scene/Component.h"
#include "game/frame/state/ShotType.h"

namespace brix {

class FixedJoystick;
class FloatingJoystick;
class FloatingJoystick2;
class Joystick;

/// The batting controls as a whole: shows one of the two shot controls, turns presses into bus events, and lets go of
/// every stick when play is interrupted.
class JoystickDecider : public Component {
public:
    static inline Ref<JoystickDecider> instance;

    Ref<GameObject> singleJoystickHolder;
    Ref<GameObject> threeButtonJoystickHolder;
    Ref<FixedJoystick> movementJoystick;
    Ref<FloatingJoystick> threeButtonJoystick;
    Ref<FloatingJoystick2> singleJoystick;

    void EnableCorrectShotJoystick();
    /// The shot stick in use.
    Ref<Joystick> GetShotJoystick() const;
    Ref<FixedJoystick> GetMovementJoystick() const { return movementJoystick; }
    Ref<FloatingJoystick> GetThreeButtonJoystick() const { return threeButtonJoystick; }
    Ref<FloatingJoystick2> GetSingleJoystick() const { return singleJoystick; }

    void MovementPointerDown();
    void MovementPointerUp();
    void ShotPointerDown(ShotType shot);
    /// After the shot stick has heard its finger lift: tells when that was.
    void ShotPointerUp();
    void OnBowlingInputPointerDown();
    void OnBowlingInputPointerUp();
    void OnLeftButtonTap();
    void OnRightButtonTap();

    /// Raises both release events, whether or not a stick was held.
    void ResetAllJoysticks();
    /// Lets go of the sticks that a finger holds, each telling of its release as its finger's lift would have.
    void LetGoOfHeldSticks();

private:
    void OnCreate() override;
    void OnEnable() override;
    /// While the game's clock stands still no stroke is judged: the sticks let go, wherever the clock was stopped.
    void OnUpdate() override;
    /// Hidden sticks hear no lift, so a held one is let go as play stops. Not as its scene is torn down, though: its
    /// listeners are going too.
    void OnDisable() override;
    Routine RepeatHeldShot();
    /// Tells that the shot stick was let go of at that time of the real clock.
    void TellShotUp(double letGoAt);

    /// Fixed at creation, whatever the remote configuration says later.
    bool usesSingleJoystick = true;
    ShotType heldShot = ShotType::None;
};

}  // namespace brix

#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace brix {

class Payload;
class Animator;
class FixedJoystickObserver;
class Joystick;

/// Walks the batsman about the crease with the movement stick, his own or the other phone's, and puts him back on his
/// mark for each ball.
class BatsmanMovement : public Component {
public:
    Ref<GameObject> batsmanParent;
    Ref<Animator> animator;
    Ref<Animator> BatAnimator;
    /// Corners of the box that he may walk in.
    Vector3 minBatsmanPosition;
    Vector3 maxBatsmanPosition;
    /// Only in a two-player match.
    Ref<FixedJoystickObserver> fixedJoystickObserver;
    float moveSpeed = 1;

    void ResetAllTriggers();
    void ToggleIsShotJotstickDown(bool flag) { isShotJoystickDown = flag; }
    /// Returns him to his mark.
    void EventOnBall2Delivery();

private:
    void OnStart() override;
    void OnEnable() override;
    void OnUpdate() override;

    void Callback_Movement_Joystick_Down();
    void Callback_Movement_Joystick_Up();
    void Callback_Both_Ready_Delivery();
    void Callback_Batting_Stance_Changed(const Payload& stance);
    Vector2 StickDirection();
    void StartWalkAnimation();
    void UpdateBlend(Vector2 stick);

    Ref<Joystick> fixedJoyStickBatsmanMovement;
    Vector3 defaultPosition;
    /// Seconds spent walking in this match.
    float timer = 0;
    bool canMovePlayer = false;
    bool isShotJoystickDown = false;
    /// A stance from the other phone holds the forward blend at `joystickLockValue`.
    bool joystickLock = false;
    float joystickLockValue = 0;
};

}  // namespace brix

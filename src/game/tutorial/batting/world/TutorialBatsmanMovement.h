#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace brix {

class Animator;
class Joystick;

/// Walks the batsman about his crease while the movement stick is held.
class TutorialBatsmanMovement : public Component {
public:
    /// Where he can walk, with x and z as the rectangle's x and y.
    static constexpr Rect kWalkableGround = Rect::Between({-0.7F, 0.45F}, {1, 2});

    Ref<Joystick> fixedJoyStickBatsmanMovement;
    Ref<GameObject> batsmanParent;
    Ref<Animator> animator;
    /// Units a second.
    float moveSpeed = 1;

    void ResetBatsmanPosition();

private:
    void OnStart() override;
    void OnEnable() override;
    void OnUpdate() override;

    void EVENT_ON_MOVEMENT_JOYSTICK_DOWN();
    void EVENT_ON_MOVEMENT_JOYSTICK_UP();
    void UpdateBatsmanPosition();
    void PlayBatsmanMovementAnimation();

    bool canMovePlayer = false;
    Vector3 defaultPosition;
};

}  // namespace brix

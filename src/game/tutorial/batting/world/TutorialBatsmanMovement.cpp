/*
 * Moves the batsman's parent object by the movement stick and blends his walk from where he
 * stands. The stick's down event opens the per-frame update and its up event closes it, freezing
 * the animator. In each update the step comes before the animation, which reads the new position.
 */
#include "game/tutorial/batting/world/TutorialBatsmanMovement.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "game/batting/batsman/Footwork.h"
#include "game/batting/input/Joystick.h"
#include "game/frame/events/HalvEventHandler.h"

namespace brix {
namespace {

// Turns z into the forward blend: z = 2, the far edge of kWalkableGround, gives -1, and a negative
// z counts as 0.
constexpr float kForwardBlendPerUnit = -0.5F;

constexpr Vector3 OnGround(Vector2 point) {
    return {point.x, 0, point.y};
}

}  // namespace

void TutorialBatsmanMovement::OnStart() {
    // ResetBatsmanPosition goes back to this place, so it has no real target until OnStart has
    // run.
    defaultPosition = batsmanParent->Position();
}

void TutorialBatsmanMovement::OnEnable() {
    Listen(this, EventID::EVENT_ON_MOVEMENT_JOYSTICK_DOWN, &TutorialBatsmanMovement::EVENT_ON_MOVEMENT_JOYSTICK_DOWN);
    Listen(this, EventID::EVENT_ON_MOVEMENT_JOYSTICK_UP, &TutorialBatsmanMovement::EVENT_ON_MOVEMENT_JOYSTICK_UP);
}

void TutorialBatsmanMovement::OnUpdate() {
    if (!canMovePlayer) return;
    // The last release left the speed at 0, and the down event does not restore it.
    animator->speed = 1;
    UpdateBatsmanPosition();
    PlayBatsmanMovementAnimation();
}

void TutorialBatsmanMovement::ResetBatsmanPosition() {
    batsmanParent->SetPosition(defaultPosition);
}

void TutorialBatsmanMovement::EVENT_ON_MOVEMENT_JOYSTICK_DOWN() {
    canMovePlayer = true;
    animator->SetTrigger(Footwork::kWalkTrigger);
}

// The movement guides also raise this event when a mark is reached, so the walk can stop with the
// stick still held. It then takes a new down event to go on.
void TutorialBatsmanMovement::EVENT_ON_MOVEMENT_JOYSTICK_UP() {
    canMovePlayer = false;
    animator->speed = 0;
    animator->ResetTrigger(Footwork::kWalkTrigger);
    animator->SetFloat(Footwork::kBlendX, 0);
    animator->SetFloat(Footwork::kBlendY, 0);
}

void TutorialBatsmanMovement::UpdateBatsmanPosition() {
    const Vector2 stick = fixedJoyStickBatsmanMovement->Direction();
    batsmanParent->SetPosition(Footwork::Step(batsmanParent->Position(), stick, Time::Delta() * moveSpeed,
                                              OnGround(kWalkableGround.Min()), OnGround(kWalkableGround.Max())));
}

void TutorialBatsmanMovement::PlayBatsmanMovementAnimation() {
    const Vector3 position = batsmanParent->Position();
    animator->SetFloat(Footwork::kBlendX, Footwork::SidewaysBlend(position.x));
    animator->SetFloat(Footwork::kBlendY, kForwardBlendPerUnit * std::max(position.z, 0.0F));
}

}  // namespace brix

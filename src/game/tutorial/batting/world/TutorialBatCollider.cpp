/*
 * Turns the bat's touch into a launched ball. The first touch in a stage hides the waiting ball,
 * moves ball3 to the same spot, announces the contact and pushes ball3 along the bat's right axis.
 * The next stage start clears the flag and allows another touch.
 */
#include "game/tutorial/batting/world/TutorialBatCollider.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "game/frame/events/HalvEventHandler.h"

namespace brix {
namespace {

constexpr float kBallSpeedShare = 0.5F;

}  // namespace

void TutorialBatCollider::OnEnable() {
    Listen(this, EventID::TUTORIAL_STAGE_START, &TutorialBatCollider::ResetOnDelivery);
    Listen(this, EventID::EVENT_ON_CUT_SHOT_COLLIDER_FOLLOWER_TRIGGER, [this] { HitTheBall(batSpeed); });
}

void TutorialBatCollider::OnTriggerEnter(Collider& other) {
    const GameObject& touched = *other.gameObject;
    // Later touches in the stage, other objects and the collider named FakeCollider are ignored,
    // so the swap happens once.
    if (isTriggered || touched.name != kBallName || gameObject->name == "FakeCollider") return;
    isTriggered = true;
    // The trigger belongs to the ball itself; hiding its parent takes the whole waiting ball away.
    touched.Parent()->SetActive(false);
    ball3->SetPosition(touched.Position());
    HitTheBall(batSpeed);
}

void TutorialBatCollider::ToggleFakeColliders(bool show, GameObject& colliders) {
    colliders.SetActive(show);
}

void TutorialBatCollider::HitTheBall(float speedOfBat) {
    ball3->SetActive(true);
    HalvEventHandler::TriggerEvent(EventID::TUTORIAL_BALL2_CONTACT_WITH_BAT);
    Rigidbody& rb = *ball3->Get<Rigidbody>();
    // Forces do not move a kinematic body, and speed left from an earlier flight would add to the
    // new impulse.
    rb.isKinematic = false;
    rb.velocity = {};
    // With the default speeds the impulse is 5 * 0.5 + 60 = 62.5, so the bat counts far more than
    // the ball.
    rb.AddForce(bat->Right() * (ballSpeed * kBallSpeedShare + speedOfBat), ForceMode::Impulse);
}

}  // namespace brix

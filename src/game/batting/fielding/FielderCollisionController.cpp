/*
 * Reports a hit ball that enters one volume to the fielder who owns it, along with the volume's
 * kind. The fielder does the rest, and until Init has named him a ball passes unnoticed.
 */
#include "game/batting/fielding/FielderCollisionController.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "game/batting/fielding/FielderController.h"
#include "game/delivery/ball/BallTags.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/state/HalvaneConfig.h"

namespace brix {

void FielderCollisionController::Init(Ref<GameObject> strikerStumps, Ref<FielderController> fielder) {
    stumps = strikerStumps;
    fielderController = fielder;
}

void FielderCollisionController::OnEnable() {
    // Only the right-hand dive volume is switched by events here; the other kinds keep whatever
    // state they are given.
    if (collisionType != FielderCollisionType::Dive_Right) return;
    Listen(this, EventID::EVENT_BOTH_READY_DELIVERY, [this] { ToggleCollider(true); });
    Listen(this, EventID::EVENT_ON_BALL3_SPEED_UPDATED, &FielderCollisionController::Callback_Ball3_Speed_Updated);
}

void FielderCollisionController::Callback_Ball3_Speed_Updated(const Payload& speed) {
    // Once the ball drops below the top speed the volume goes off and stays off until the next
    // delivery, even if the speed rises again.
    if (speed.Get<float>() < HalvaneConfig::MAX_BALL3_SPEED) ToggleCollider(false);
}

void FielderCollisionController::OnTriggerEnter(Collider& other) {
    // Passes the centre of the ball, not the point of contact; the fielder picks his clip by its
    // height.
    if (fielderController && other.HasTag(kTagBall3))
        fielderController->OnCollisionWithCollider(other.gameObject->Position(), collisionType);
}

void FielderCollisionController::CustomUpdate() {
    gameObject->LookAt(stumps->Position());
}

void FielderCollisionController::ToggleCollider(bool flag) {
    gameObject->Get<Collider>()->SetEnabled(flag);
}

}  // namespace brix

/*
 * Chooses which ball the batsman's head follows, from two flags that the delivery events set and
 * the animator's IK pass reads.
 */
#include "game/batting/batsman/BatsmanController.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "game/delivery/ball/BallTags.h"
#include "game/frame/events/HalvEventHandler.h"

namespace brix {

void BatsmanController::OnCreate() {
    Instance = this;
    ball3 = GameObject::FindWithTag(kTagBall3);
}

void BatsmanController::OnEnable() {
    Listen(this, EventID::EVENT_BOWLER_AT_RELEASE_FRAME, [this] { Watch(true); });
    Listen(this, EventID::EVENT_BALL2_CONTACT_WITH_BAT, [this] { Watch(false); });
    Listen(this, EventID::EVENT_BOTH_READY_DELIVERY, [this] { canLookAtBall3 = false; });
}

void BatsmanController::Watch(bool deliveredBall) {
    // The flags are set as opposites here, but the public toggles can raise both, and then ball3
    // wins in OnAnimatorIK. With neither raised he looks at nothing.
    canLookAtBall2 = deliveredBall;
    canLookAtBall3 = !deliveredBall;
}

void BatsmanController::OnAnimatorIK() {
    const Ref<GameObject> ball = canLookAtBall3 ? ball3 : (canLookAtBall2 ? ball2 : nullptr);
    // A hidden ball is parked far away.
    if (ball && ball->IsActiveInHierarchy()) gameObject->Get<Animator>()->ik.LookAt(ball->Position());
}

}  // namespace brix

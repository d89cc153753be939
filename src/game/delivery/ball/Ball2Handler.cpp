/*
 * Passes ground contacts on to the controller; the trigger callback is given no contact point, so
 * the ground collider's closest point to the ball is used instead.
 */
#include "game/delivery/ball/Ball2Handler.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "game/delivery/ball/Ball2Controller2.h"
#include "game/delivery/ball/BallTags.h"

namespace brix {

void Ball2Handler::OnCollisionEnter(const Collision& collision) {
    if (collision.other.HasTag(kTagGround)) ball2Controller2->OnCollidedWithGround(collision.point);
}

void Ball2Handler::OnTriggerEnter(Collider& other) {
    if (other.HasTag(kTagGround)) ball2Controller2->OnCollidedWithGround(other.ClosestPoint(gameObject->Position()));
}

}  // namespace brix

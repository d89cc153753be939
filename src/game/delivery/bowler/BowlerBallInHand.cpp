/*
 * Attaches a ball to the bowler's finger each time the component is enabled, then shows it on
 * either ready event and hides it on release or celebration.
 */
#include "game/delivery/bowler/BowlerBallInHand.h"

#include "engine/scene/GameObject.h"
#include "game/frame/events/HalvEventHandler.h"

namespace brix {

void BowlerBallInHand::OnEnable() {
    ParentToHand();
    ToggleMesh(true);
    Listen(this, EventID::TUTORIAL_READY_TO_BOWL, [this] { ToggleMesh(true); });
    Listen(this, EventID::EVENT_BOTH_READY_DELIVERY, [this] { ToggleMesh(true); });
    // SwipedBall shows its own ball on this same event, so one replaces the other.
    Listen(this, EventID::EVENT_BOWLER_AT_RELEASE_FRAME, [this] { ToggleMesh(false); });
    Listen(this, EventID::EVENT_TUTORIAL_BOWLING_CELEBRATION, [this] { ToggleMesh(false); });
}

void BowlerBallInHand::ParentToHand() {
    constexpr Vector3 kPlaceInHand{0, 0.05F, 0.016F};
    ball->SetParent(rightIndexTransform.Get());
    // The offset is relative to the finger, so it is set after the parent.
    ball->SetLocalPosition(kPlaceInHand);
}

void BowlerBallInHand::ToggleMesh(bool show) {
    ball->SetActive(show);
}

}  // namespace brix

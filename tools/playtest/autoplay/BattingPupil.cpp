/*
 * Copies the gesture that a tutorial's looping hand shows. Once the hand has been watched long
 * enough with the right finger free, it is repeated with an error in direction and a random speed.
 */
#include "playtest/autoplay/BattingPupil.h"

#include "content/screens/tutorial/GestureLoop.h"
#include "engine/scene/GameObject.h"

namespace brix::bot {
namespace {

/// Seconds: long enough to have seen which way the hand goes, and to walk a good step.
constexpr double kWatchingTime = 0.7;
constexpr double kHoldTime = 0.8;

const GestureLoop* ShownHand(const GameObject* guides) {
    if (!guides) return nullptr;
    for (const GameObject* guide : guides->Children()) {
        if (guide->IsActiveSelf()) return guide->GetInChildren<GestureLoop>();
    }
    return nullptr;
}

}  // namespace

void BattingPupil::Act(Player& player) {
    const GestureLoop* hand = ShownHand(guides.Look(player.now));
    // A busy finger or a missing hand resets the count, so each repeat needs a full watch, and
    // hand is not null once the threshold is passed.
    watched = hand && !player.right.IsBusy() ? watched + player.frame : 0;
    if (watched < kWatchingTime + player.skill.reactionTime) return;

    const Vector2 from = hand->gameObject->Parent()->Position().XY() + hand->from;
    // Turning the whole drag changes its direction but keeps its length.
    const Quaternion stray = Quaternion::Euler(0, 0, player.Error(player.skill.aimError));
    const Vector2 drag = (stray * Vector3::From(hand->to - hand->from)).XY();
    const float speed = math::Lerp(player.skill.slowestSwipe, player.skill.fastestSwipe, player.random.Value());
    player.right.Start({.from = from, .to = from + drag, .travel = drag.Length() / speed, .hold = kHoldTime});
}

}  // namespace brix::bot

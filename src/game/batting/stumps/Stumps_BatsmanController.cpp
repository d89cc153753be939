/*
 * Plays the wicket's animations and switches its colliders in step with the delivery. A new ball,
 * in a match or a tutorial, turns the colliders on and returns the stumps to idle; a hit plays the
 * animation of the stump named in the event and turns the colliders off.
 */
#include "game/batting/stumps/Stumps_BatsmanController.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "game/batting/stumps/StumpsCollisionType.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/state/GlobalVariables.h"

namespace brix {

void Stumps_BatsmanController::OnEnable() {
    Listen(this, EventID::EVENT_BOTH_READY_DELIVERY, &Stumps_BatsmanController::Callback_New_Delivery);
    Listen(this, EventID::TUTORIAL_READY_TO_BOWL, &Stumps_BatsmanController::Callback_New_Delivery);
    Listen(this, EventID::EVENT_BALL2_CONTACT_WITH_STUMP, &Stumps_BatsmanController::Callback_Ball2_Contact_With_Stump);
}

void Stumps_BatsmanController::Callback_New_Delivery() {
    ToggleStumpColliders(true);
    PlayIdleStumpAnimation();
}

void Stumps_BatsmanController::Callback_Ball2_Contact_With_Stump(const Payload& stump) {
    // The payload's type is not checked first, so whoever raises this event has to pass a
    // `StumpsCollisionType`.
    switch (stump.Get<StumpsCollisionType>()) {
        case StumpsCollisionType::LegStump: PlayLegStumpAnimation(); break;
        case StumpsCollisionType::MiddleStump: PlayMiddleStumpAnimation(); break;
        case StumpsCollisionType::OffStump: PlayOffStumpAnimation(); break;
        case StumpsCollisionType::None:
            // A hit that names no stump is ignored and leaves the colliders on, except in the
            // bowling tutorial, where they go off without an animation.
            if (!GlobalVariables::IsPlayingBowlingTutorial()) return;
    }
    // Keeps a ball that travels on into another stump from being announced again before the next
    // delivery.
    ToggleStumpColliders(false);
}

void Stumps_BatsmanController::PlayLegStumpAnimation() {
    // The trigger names here and below have to match those in the animator.
    stumpsAnimator->SetTrigger("LegStump");
}

void Stumps_BatsmanController::PlayMiddleStumpAnimation() {
    stumpsAnimator->SetTrigger("MiddleStump");
}

void Stumps_BatsmanController::PlayOffStumpAnimation() {
    stumpsAnimator->SetTrigger("OffStump");
}

void Stumps_BatsmanController::PlayIdleStumpAnimation() {
    stumpsAnimator->SetTrigger("Idle");
}

void Stumps_BatsmanController::ToggleStumpColliders(bool enable) {
    for (const auto& collider : stumpColliders) collider->SetEnabled(enable);
}

}  // namespace brix

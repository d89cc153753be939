/*
 * Moves the bowler in response to the tutorial's events. Ready events reposition him only until
 * the first instruction, each swipe starts a run-up, and the celebration takes him to a fixed
 * spot.
 */
#include "game/tutorial/bowling/TutorialBowlerController.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "game/frame/events/HalvEventHandler.h"

namespace brix {
namespace {

constexpr Vector3 kCelebrationPosition{1.25F, 0, 21.5F};
constexpr Vector3 kCelebrationRotation{0, 180, 0};

}  // namespace

void TutorialBowlerController::OnEnable() {
    BowlerRunUp::OnEnable();
    Listen(this, EventID::TUTORIAL_READY_TO_BOWL, [this] {
        if (!isTragetAchived) RepositionBowler();
    });
    Listen(this, EventID::TUTORIAL_SHOW_INSTRUCTIONS, [this] { isTragetAchived = true; });
    Listen(this, EventID::EVENT_ON_TUTOIAL_BOWLING_INPUT_RECIEVED, [this] { StartBowlerRunup(); });
    Listen(this, EventID::EVENT_TUTORIAL_BOWLING_CELEBRATION, &TutorialBowlerController::StartBowlerCelebration);
}

void TutorialBowlerController::StartBowlerCelebration() {
    if (bowlerHands) bowlerHands->SetActive(false);
    if (bowlerGloves) bowlerGloves->SetActive(true);
    // At speed 1 the celebration plays at its own rate, whatever speed was set before.
    animator->speed = 1;
    animator->gameObject->SetPosition(kCelebrationPosition);
    animator->gameObject->SetEulerAngles(kCelebrationRotation);
    animator->SetTrigger("Celebration");
}

}  // namespace brix

/*
 * Keeps the current stage number and announces it to listeners. The bowler-type event announces
 * the starting stage, and a completed stage leads to play.
 */
#include "game/tutorial/bowling/TutBowlingController.h"

#include <fmt/core.h>

#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/state/GlobalVariables.h"
#include "game/frame/util/HalvaneUtils.h"
#include "game/tutorial/common/TutorialStage.h"

namespace brix {

void TutBowlingController::OnStart() {
    // The stage is static and outlives this object; without this line a second run would begin
    // with the stage the last one reached.
    currentStage = GlobalVariables::onboardingBowlingStartStage;
}

void TutBowlingController::OnEnable() {
    Listen(this, EventID::EVENT_UPDATE_BOWLER_TYPE, &TutBowlingController::StartTutorialStage_X);
    Listen(this, EventID::TUTORIAL_STAGE_COMPLETED, &TutBowlingController::OnTutorialStageCompleted);
}

void TutBowlingController::StartTutorialStage_X() {
    HalvaneUtils::Log(fmt::format("Tutorial Stage Start: {}", currentStage));
    AnnounceStage(EventID::TUTORIAL_BOWLING_STAGE_START, currentStage);
}

void TutBowlingController::OnTutorialStageCompleted() {
    HalvaneUtils::Log(fmt::format("Tutorial Stage Completed: {}", currentStage));
    // Play follows whichever stage was completed, so another completion announces stage 16 again.
    currentStage = kBowlingStage;
    StartTutorialStage_X();
}

}  // namespace brix

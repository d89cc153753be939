/*
 * Runs the coach's script as a numbered sequence in which each TUTORIAL_SHOW_INSTRUCTIONS event
 * advances one step. Some steps raise the next event themselves after a tap; others wait for the
 * first delivery choice, the ball reaching the keeper, the clock, the third wicket or the cup. The
 * event does not say which step it means, so one extra event would shift all the steps after it.
 */
#include "game/tutorial/bowling/TutorialBowlingUIController.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/async/Waits.h"
#include "engine/device/Input.h"
#include "engine/ui/Text.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/state/BowlerDataType.h"
#include "game/frame/state/GlobalVariables.h"
#include "game/tutorial/bowling/BowlingTutorialAnalytics.h"
#include "game/tutorial/bowling/TutorialBowlingSoundManager.h"

namespace brix {
namespace {

using enum EventID;

/// Ends when a finger is lifted, anywhere on the screen.
auto Tap() {
    // Only the lift is looked for, so a finger already down when the guide appears also ends the
    // wait.
    return WaitUntil([] { return std::ranges::count(Input::Touches(), Touch::Phase::Ended, &Touch::phase) > 0; });
}

void Show(GameObject& guide) {
    guide.SetActive(true);
    if (const auto sounds = TutorialBowlingSoundManager::Instance) sounds->PlayStageComplete();
}

}  // namespace

void TutorialBowlingUIController::OnEnable() {
    Listen(this, TUTORIAL_SHOW_INSTRUCTIONS, &TutorialBowlingUIController::ShowInstructions);
}

void TutorialBowlingUIController::ShowInstructions() {
    switch (++currentInstructionStage) {
        case 1: StartRoutine(Instruction1()); break;
        case 2: Instruction2(); break;
        case 3: Instruction3(); break;
        case 4: guide3->SetActive(false); break;
        case 5: Instruction4(); break;
        case 6: StartRoutine(Instruction5()); break;
        case 7: Instruction6(); break;
        case 8: StartRoutine(Instruction7()); break;
        case 9: Instruction8(); break;
        case 10: Instruction9(); break;
        default: DisableAllUi();
    }
}

Routine TutorialBowlingUIController::Instruction1() {
    Show(*guide1);
    co_await Tap();
    // The buttons are opened before the event that brings up the guide asking for a choice.
    HalvEventHandler::TriggerEvent(TUTORIAL_ENABLE_TO_GET_SPIN_INPUT);
    HalvEventHandler::TriggerEvent(TUTORIAL_SHOW_INSTRUCTIONS);
}

void TutorialBowlingUIController::Instruction2() {
    guide1->SetActive(false);
    Show(*guide2);
}

void TutorialBowlingUIController::Instruction3() {
    guide2->SetActive(false);
    Show(*guide3);
    HalvEventHandler::TriggerEvent(TUTORIAL_ENABLE_TO_GET_INPUT);
}

void TutorialBowlingUIController::Instruction4() {
    constexpr int kBriefPause = 10;
    // Shows no guide. The scoreboard clock now runs ten times as fast through the first tenth of
    // its time, which takes a hundredth of the full time, and then raises the next step.
    GlobalVariables::pauseOnCurrentStage = true;
    GlobalVariables::pauseOnCurrentStage_divider = kBriefPause;
}

Routine TutorialBowlingUIController::Instruction5() {
    Show(*guide5);
    co_await Tap();
    HalvEventHandler::TriggerEvent(TUTORIAL_SHOW_INSTRUCTIONS);
}

void TutorialBowlingUIController::Instruction6() {
    guide5->SetActive(false);
    // From here the scoreboard counts wickets, and the third one raises the next step.
    HalvEventHandler::TriggerEvent(TUTORIAL_PLAY_TO_COMPLETE);
}

Routine TutorialBowlingUIController::Instruction7() {
    const bool bowledSpin = GlobalVariables::GlobalBowlerType == static_cast<int>(BowlerDataType::OffSpin);
    guide7_text->text = fmt::format(" Well Done!\n Try bowling {} next time", bowledSpin ? "Fast" : "Spin");
    Show(*guide7);
    co_await Tap();
    HalvEventHandler::TriggerEvent(TUTORIAL_SHOW_INSTRUCTIONS);
}

void TutorialBowlingUIController::Instruction8() {
    guide7->SetActive(false);
    BowlingTutorialAnalytics::EventBowlingStageEnd();
    // Activated without Show, so that the crowd is heard in place of the stage-complete sound.
    guide8->SetActive(true);
    if (const auto sounds = TutorialBowlingSoundManager::Instance) sounds->PlayCrowdHappy();
    HalvEventHandler::TriggerEvent(EVENT_TUTORIAL_BOWLING_CELEBRATION);
}

void TutorialBowlingUIController::Instruction9() {
    guide8->SetActive(false);
    // No sound is played here because the result panel plays its own when it is enabled.
    guide9->SetActive(true);
}

void TutorialBowlingUIController::DisableAllUi() {
    guide9->SetActive(false);
}

}  // namespace brix

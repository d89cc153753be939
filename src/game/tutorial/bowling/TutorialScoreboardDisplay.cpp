/*
 * Keeps the wicket count and a clock for each ball, both driven by events. A timer reset opens a
 * new ball, the swipe stops the clock, and an expired clock raises either a time-out or the
 * instruction that is due. Stump hits count only after TUTORIAL_PLAY_TO_COMPLETE, and the third
 * wicket stops the clock and raises the next instruction.
 */
#include "game/tutorial/bowling/TutorialScoreboardDisplay.h"

#include <utility>

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/state/GlobalVariables.h"
#include "game/tutorial/bowling/BowlingTutorialAnalytics.h"

namespace brix {
namespace {

using enum EventID;

constexpr float kFullTime = GlobalVariables::TimeTillDefaulDelivery;

}  // namespace

void TutorialScoreboardDisplay::OnCreate() {
    bottomHolder->SetActive(false);
    targetWickets->text = std::to_string(targetCount);
    wicketsTaken->text = "0";
    currentTimeRemaining = kFullTime;
    if (timerBar) timerBar->fillAmount = 1;
    bottomBar->SetActive(true);
}

void TutorialScoreboardDisplay::OnEnable() {
    Listen(this, TUTORIAL_TIMER_RESET_EVENT, &TutorialScoreboardDisplay::Callback_Timer_Reset);
    Listen(this, EVENT_ON_TUTOIAL_BOWLING_INPUT_RECIEVED, [this] {
        receivedInput = true;
        canRunTimer = false;
    });
    Listen(this, EVENT_ON_BOWLING_INPUT_CAMERA_TWEEN_COMPLETE, [this] {
        // The camera may finish its move after the swipe, and that must not restart the clock.
        canRunTimer = !receivedInput;
        bottomHolder->SetActive(true);
    });
    Listen(this, TUTORIAL_PLAY_TO_COMPLETE, [this] { canRunTimer = startCounting = true; });
    Listen(this, EVENT_BALL2_CONTACT_WITH_STUMP, &TutorialScoreboardDisplay::Callback_Ball2_Contact_With_Stump);
    Listen(this, EVENT_TUTORIAL_BOWLING_CELEBRATION, [this] { bottomHolder->SetActive(false); });
}

void TutorialScoreboardDisplay::Callback_Timer_Reset() {
    currentTimeRemaining = kFullTime;
    receivedInput = hasBallTakenWicket = false;
    // Once all three wickets are down, a reset leaves the clock stopped.
    canRunTimer = wickets < targetCount;
}

void TutorialScoreboardDisplay::Callback_Ball2_Contact_With_Stump() {
    // Hits by the practice ball are reported but not counted.
    if (!startCounting) return BowlingTutorialAnalytics::SetFirstInputWicket(true);
    if (std::exchange(hasBallTakenWicket, true)) return;
    wicketsTaken->text = std::to_string(++wickets);
    if (wickets != targetCount) return;
    canRunTimer = false;
    HalvEventHandler::TriggerEvent(TUTORIAL_SHOW_INSTRUCTIONS);
}

void TutorialScoreboardDisplay::OnUpdate() {
    if (!timerBar || !canRunTimer) return;
    const bool isInstructionDue = GlobalVariables::pauseOnCurrentStage;
    const float rate = isInstructionDue ? static_cast<float>(GlobalVariables::pauseOnCurrentStage_divider) : 1;
    // At rate 1 the limit is 0, so the whole time runs. At rate 10 the limit is nine tenths: a
    // full time of 10 seconds would stop near 9, after about 0.1 seconds.
    if (currentTimeRemaining > kFullTime - kFullTime / rate) {
        currentTimeRemaining -= rate * Time::Delta();
        timerBar->fillAmount = math::Clamp01(currentTimeRemaining / kFullTime);
        return;
    }
    // Cleared before the event is raised, so a listener that starts the clock again is not
    // overruled.
    GlobalVariables::pauseOnCurrentStage = canRunTimer = false;
    currentTimeRemaining = kFullTime;
    HalvEventHandler::TriggerEvent(isInstructionDue ? TUTORIAL_SHOW_INSTRUCTIONS : EVENT_ON_DELIVERY_TIME_ENDED);
}

}  // namespace brix

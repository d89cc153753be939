/*
 * Measures time in the background by the wall clock, from a pause to the next gain of focus.
 * isPaused pairs the two, so focus without an earlier pause is ignored.
 */
#include "game/frame/scenes/MinimiseTimer.h"

#include "engine/core/Time.h"
#include "game/frame/events/HalvEventHandler.h"

namespace brix::Tamber {

void MinimiseTimer::OnApplicationPause(bool paused) {
    if (!paused) return;
    lastMinimize = Time::WallClock();
    currentMinimizeSeconds = 0;
    isPaused = true;
    HalvEventHandler::TriggerEvent(EventID::GAME_MINIMISED);
}

void MinimiseTimer::OnApplicationFocus(bool focused) {
    if (!focused || !isPaused) return;
    currentMinimizeSeconds = Time::WallClock() - lastMinimize;
    minimizedSeconds += currentMinimizeSeconds;
    isPaused = false;
    // Carries the total: after absences of 10 and then 5 seconds it sends 15.
    HalvEventHandler::TriggerEvent(EventID::GAME_MAXIMISED, minimizedSeconds);
}

}  // namespace brix::Tamber

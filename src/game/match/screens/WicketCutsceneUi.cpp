/*
 * Closes the wicket cutscene and resumes play, either after a fixed time or on a skip.
 */
#include "game/match/screens/WicketCutsceneUi.h"

#include <utility>

#include "engine/async/Waits.h"
#include "game/frame/screens/ScreenManager.h"
#include "game/match/cycle/GameCycleManagerBase.h"

namespace brix {
namespace {

constexpr float kCutsceneSeconds = 3;

}  // namespace

void WicketCutsceneUi::OnEnable() {
    hasTrigerredContinue = false;
    StartRoutine(FinishInTime());
}

Routine WicketCutsceneUi::FinishInTime() {
    co_await Seconds(kCutsceneSeconds);
    OnClickSkip();
}

void WicketCutsceneUi::OnClickSkip() {
    // The timer still fires after a skip, and this flag turns that second call into a no-op, so
    // play resumes just once.
    if (std::exchange(hasTrigerredContinue, true)) return;
    ScreenManager::Instance->CloseScreenOf(*gameObject);
    GameCycleManagerBase::Instance->ResumeGameplay();
}

}  // namespace brix

/*
 * Holds the pre-match overlay closed until the match scene is ready. StartTransitionScreen closes
 * the panels, LeftDelay marks the screen as covered and starts the wait, and OnBackWordEnd hides
 * the overlay after the clearing.
 */
#include "game/frame/loading/TransitionScreenPreMatch.h"

#include "engine/async/Waits.h"
#include "game/frame/state/GlobalVariables.h"

namespace brix {

void TransitionScreenPreMatch::StartTransitionScreen() {
    isFirstScreenClose = false;
    CloseTransitionScren();
}

void TransitionScreenPreMatch::Abort() {
    ResetValue();
    // ResetValue leaves isClosed alone; clearing it here keeps a later LeftDelay from starting the
    // wait.
    isClosed = isFirstScreenClose = false;
}

void TransitionScreenPreMatch::LeftDelay() {
    isFirstScreenClose = true;
    if (isClosed) StartRoutine(OpenTransitionScreen());
}

Routine TransitionScreenPreMatch::OpenTransitionScreen() {
    co_await WaitUntil([] { return GlobalVariables::isMultiplayerGameSceneReady; });
    GlobalVariables::isPrematchTransitionScreenCompleted = true;
    StartClearing();
}

void TransitionScreenPreMatch::OnBackWordEnd() {
    ResetValue();
    GlobalVariables::isPrematchTransitionScreenCompleted = true;
}

}  // namespace brix

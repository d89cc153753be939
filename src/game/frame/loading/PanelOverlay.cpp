/*
 * Drives two rows of panels through closing, clearing and resetting. Closing stops any clearing
 * under way and plays every panel forward together; clearing runs one routine per side in step, so
 * the panels leave in pairs.
 */
#include "game/frame/loading/PanelOverlay.h"

#include "engine/async/Waits.h"
#include "game/frame/loading/TransitionPanel.h"

namespace brix {

void PanelOverlay::CloseTransitionScren() {
    StopAllRoutines();
    isClosed = true;
    gameObject->SetActive(true);
    for (const auto* side : {&leftSide, &rightSide}) {
        for (const auto panel : *side) panel->PlayForward();
    }
}

void PanelOverlay::StartClearing() {
    isClosed = false;
    if (!gameObject->IsActiveInHierarchy()) return;
    StartRoutine(ClearSide(rightSide));
    StartRoutine(ClearSide(leftSide));
}

Routine PanelOverlay::ClearSide(std::vector<Ref<TransitionPanel>> panels) {
    constexpr float kSecondsBetweenPanels = 0.23F;
    co_await Seconds(0);
    // With three panels in a row, they start back at about 0, 0.23 and 0.46 seconds.
    for (const auto panel : panels) {
        panel->PlayBackwards();
        co_await Seconds(kSecondsBetweenPanels);
    }
}

void PanelOverlay::ResetValue() {
    gameObject->SetActive(false);
    for (const auto* side : {&rightSide, &leftSide}) {
        for (const auto panel : *side) panel->Rewind();
    }
}

}  // namespace brix

#pragma once

#include "game/frame/loading/PanelOverlay.h"

namespace brix {

/// The overlay that hides the load of a two-player match. It stays closed until the match's scene is ready, and tells
/// the match camera, through `GlobalVariables`, as soon as it starts to clear.
class TransitionScreenPreMatch : public PanelOverlay {
public:
    void StartTransitionScreen();
    /// Takes the overlay away at once, as when the opponent has left and no match will come.
    void Abort();

    /// For the last panel to close, and for the last to clear.
    void LeftDelay();
    void OnBackWordEnd();

    /// The panels have covered the screen.
    bool isFirstScreenClose = false;

private:
    Routine OpenTransitionScreen();
};

}  // namespace brix

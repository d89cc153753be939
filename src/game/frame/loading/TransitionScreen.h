#pragma once

#include "game/frame/loading/PanelOverlay.h"

namespace brix {

/// The overlay between the balls of a two-player match. It closes and opens on bus events, which it also hears while
/// hidden, opens at the end of the match, and raises EVENT_TRANSITION_SCREEN_DISABLE once it has gone.
class TransitionScreen : public PanelOverlay {
public:
    /// For the last panel to clear.
    void OnBackWordEnd();

private:
    void OnCreate() override;
    void OpenTransitionScreen();
};

}  // namespace brix

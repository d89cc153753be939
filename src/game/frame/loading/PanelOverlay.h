#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace brix {

class TransitionPanel;

/// Covers the screen with a left and a right row of panels, all at once, and clears them away a pair at a time.
class PanelOverlay : public Component {
public:
    /// In the order in which they clear.
    std::vector<Ref<TransitionPanel>> rightSide;
    std::vector<Ref<TransitionPanel>> leftSide;

protected:
    void CloseTransitionScren();
    /// A hidden overlay only notes that it is open.
    void StartClearing();
    /// Hides the overlay, with every panel back at its start.
    void ResetValue();

    /// From a close until the clearing starts.
    bool isClosed = false;

private:
    static Routine ClearSide(std::vector<Ref<TransitionPanel>> panels);
};

}  // namespace brix

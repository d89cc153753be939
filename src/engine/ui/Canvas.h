#pragma once

#include <vector>

#include "engine/ui/Widget.h"

namespace brix {

/// Shows the widgets below it, parents behind children and first siblings behind later ones. Disabling the component
/// hides them while they keep running.
class Canvas final : public Widget {
public:
    /// Higher orders are drawn later and touched first. A canvas inside another needs `overrideSorting` for its order
    /// to count, and then also leaves the masks above it.
    int sortingOrder = 0;
    bool overrideSorting = false;
    /// When false, touches pass through everything below.
    bool receivesTouches = true;

    /// The shown canvases that lie in no other, oldest first.
    static std::vector<Canvas*> Roots();

private:
    void OnCreate() override;
};

}  // namespace brix

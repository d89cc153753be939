#pragma once

#include "engine/ui/Widget.h"

namespace brix {

/// Fades, or switches off, its object and everything below it together.
class CanvasGroup final : public Widget {
public:
    float alpha = 1;
    /// When false, the controls below do not react, but still stop touches.
    bool interactable = true;
    /// When false, touches pass through. Fading to nothing does not do that.
    bool blocksRaycasts = true;
};

}  // namespace brix

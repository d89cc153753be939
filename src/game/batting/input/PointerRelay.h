#pragma once

#include "engine/core/Action.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

namespace brix {

/// Tells someone else when its object is pressed and released. Add it after the stick, so that the stick moves first.
class PointerRelay : public Component, public PointerHandler {
public:
    Action<> onDown;
    Action<> onUp;

    void OnPointerDown(const PointerEvent& /*event*/) override { onDown(); }
    void OnPointerUp(const PointerEvent& /*event*/) override { onUp(); }
};

}  // namespace brix

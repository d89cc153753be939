#pragma once

#include "engine/core/Action.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"
#include "game/batting/input/Joystick.h"

namespace brix {

/// Tells someone else when its stick is pressed and released. Add it after the stick, so that the stick moves first:
/// a finger that the stick did not hear, because another holds it, is not told either.
class PointerRelay : public Component, public PointerHandler {
public:
    Ref<const Joystick> stick;
    Action<> onDown;
    Action<> onUp;

    void OnPointerDown(const PointerEvent& event) override {
        if (!stick->IsHeldByAnother(event)) onDown();
    }
    void OnPointerUp(const PointerEvent& event) override {
        if (!stick->IsHeldByAnother(event)) onUp();
    }
};

}  // namespace brix

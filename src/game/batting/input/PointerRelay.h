#pragma once

#include "engine/core/Action.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"
#include "game/batting/input/Joystick.h"

namespace brix {

/// Tells someone else when its stick is pressed and released by the finger that it follows. Add it after the stick, so
/// that the stick moves, and takes the finger, first.
class PointerRelay : public Component, public PointerHandler {
public:
    Ref<const Joystick> stick;
    Action<> onDown;
    Action<> onUp;

    void OnPointerDown(const PointerEvent& event) override {
        if (stick->Follows(event)) onDown();
    }
    void OnPointerUp(const PointerEvent& event) override {
        if (stick->Follows(event)) onUp();
    }
};

}  // namespace brix

#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Control.h"
#include "engine/ui/PointerHandler.h"

namespace brix {

/// Reports a tap on any touchable Graphic on or below its object.
class Button : public Control, public PointerHandler {
public:
    Signal<> onClick;

    void OnPointerDown(const PointerEvent&) override { ShowPressed(IsInteractable()); }
    void OnPointerUp(const PointerEvent&) override { ShowPressed(false); }
    void OnPointerClick(const PointerEvent&) override {
        if (IsInteractable()) onClick();
    }
};

}  // namespace brix

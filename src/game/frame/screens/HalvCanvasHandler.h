#pragma once

#include "engine/ui/Canvas.h"

namespace brix {

/// Switches the canvas on its object, and that canvas's touches, with the object's own active flag.
class HalvCanvasHandler : public Component {
private:
    void OnEnable() override { Switch(true); }
    void OnDisable() override {
        if (!gameObject->IsActiveSelf()) Switch(false);
    }
    void Switch(bool on) {
        const Ref<Canvas> canvas = gameObject->Get<Canvas>();
        canvas->SetEnabled(on);
        canvas->receivesTouches = on;
    }
};

}  // namespace brix

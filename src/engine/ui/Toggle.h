#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Control.h"
#include "engine/ui/PointerHandler.h"

namespace brix {

/// A switch that a tap flips.
class Toggle : public Control, public PointerHandler {
public:
    /// Shown while it is on, and while it is off. Either may be absent.
    Ref<GameObject> onLook;
    Ref<GameObject> offLook;
    /// For every change, by a tap or by SetOn.
    Signal<bool> onValueChanged;

    bool IsOn() const { return isOn; }
    void SetOn(bool value);
    void SetOnWithoutNotify(bool value);

    void OnPointerDown(const PointerEvent&) override { ShowPressed(IsInteractable()); }
    void OnPointerUp(const PointerEvent&) override { ShowPressed(false); }
    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnCreate() override { SetOnWithoutNotify(isOn); }

    bool isOn = false;
};

}  // namespace brix

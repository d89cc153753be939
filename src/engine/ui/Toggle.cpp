/*
 * A tap goes through SetOn, which updates state and looks before it signals, so listeners find the
 * toggle already switched.
 */
#include "engine/ui/Toggle.h"

namespace brix {

void Toggle::SetOn(bool value) {
    if (value == isOn) return;
    SetOnWithoutNotify(value);
    onValueChanged(value);
}

void Toggle::SetOnWithoutNotify(bool value) {
    isOn = value;
    if (onLook) onLook->SetActive(isOn);
    if (offLook) offLook->SetActive(!isOn);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) SetOn(!isOn);
}

}  // namespace brix

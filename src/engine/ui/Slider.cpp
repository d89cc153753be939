/*
 * Keeps a value within its limits and shows it through the anchors of fill and handle. A press or
 * drag becomes a share of the track, then a value for SetValue, which signals only real changes.
 * Show runs again every late update.
 */
#include "engine/ui/Slider.h"

#include <cmath>

namespace brix {

void Slider::SetValue(float wanted) {
    // NaN differs even from itself, so it would signal on every call.
    if (std::isnan(wanted)) return;
    const float before = value;
    value = math::Clamp(wholeNumbers ? std::round(wanted) : wanted, minValue, maxValue);
    Show();
    if (value != before) onValueChanged(value);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!IsInteractable()) return;
    // The track is the parent of the handle, else of the fill, else the slider's own rectangle.
    const Ref<RectTransform> moving = handle ? handle : fill;
    const RectTransform& track = moving ? RectTransform::Of(*moving->gameObject->Parent()) : GetRect();
    const auto axis = vertical ? &Vector2::y : &Vector2::x;
    const Rect rect = track.LocalRect();
    const float share = math::InverseLerp(rect.Min().*axis, rect.Max().*axis, track.ToLocal(event.position).*axis);
    SetValue(math::Lerp(minValue, maxValue, share));
}

void Slider::Show() {
    const auto axis = vertical ? &Vector2::y : &Vector2::x;
    if (fill) fill->anchorMax.*axis = NormalizedValue();
    if (handle) handle->anchorMin.*axis = handle->anchorMax.*axis = NormalizedValue();
}

}  // namespace brix

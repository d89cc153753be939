#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Control.h"
#include "engine/ui/PointerHandler.h"

namespace brix {

/// A value in a range, shown as a bar. Without a touchable Graphic it is a progress bar.
class Slider : public Control, public DragHandler {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    /// Grows upwards, not to the right.
    bool vertical = false;
    /// The fill stretches, and the handle moves, across its own parent. Either may be absent.
    Ref<RectTransform> fill;
    Ref<RectTransform> handle;
    /// For every change, by a finger or by SetValue.
    Signal<float> onValueChanged;

    float Value() const { return value; }
    /// Clamps to the range.
    void SetValue(float wanted);
    float NormalizedValue() const { return math::InverseLerp(minValue, maxValue, value); }

    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

private:
    /// Follows a range that was changed after the value was set.
    void OnLateUpdate() override { Show(); }
    void OnCreate() override { Show(); }
    void Show();

    float value = 0;
};

}  // namespace brix

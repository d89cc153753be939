#pragma once

#include <optional>

#include "engine/core/Signal.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Widget.h"

namespace brix {

/// Moves its content behind its own rectangle by finger and wheel; the content glides on and springs back from the
/// ends. Give the object a Mask and a Graphic. While disabled, it cannot be scrolled by hand.
class ScrollView : public Widget, public DragHandler {
public:
    /// A direct child. Its anchored position may be set or tweened freely.
    Ref<RectTransform> content;
    /// Scrolls sideways, not up and down.
    bool horizontal = false;
    /// With the scrolled share, whatever moved the content.
    Signal<float> onValueChanged;

    /// 0 at the top or left end, 1 at the other.
    float ScrolledShare() const;
    void SetScrolledShare(float share);
    void StopMovement();

    void OnPointerDown(const PointerEvent&) override { velocity = 0; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(float notches) override;

protected:
    /// The content's anchored position along the axis at the two ends.
    struct Range {
        float start = 0;
        float end = 0;

        float Clamp(float offset) const;
    };

    virtual Range ScrollRange() const;
    /// The finger has let go after moving the content by `distance`.
    virtual void OnRelease(float /*distance*/) {}
    void OnDisable() override;

    float Offset() const;
    void SetOffset(float offset);

    /// Units a second.
    float velocity = 0;

private:
    void OnLateUpdate() override;
    void Glide(float seconds);
    float Along(Vector2 vector) const { return horizontal ? vector.x : vector.y; }

    std::optional<int> finger;
    float grabOffset = 0;
    float lastOffset = 0;
};

}  // namespace brix

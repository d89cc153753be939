#pragma once

#include <memory>

#include "engine/math/Vector.h"

namespace brix {

/// One press of one finger. Positions are canvas units from the bottom left.
struct PointerEvent : std::enable_shared_from_this<PointerEvent> {
    int finger = 0;
    Vector2 position;
    Vector2 pressPosition;
    /// Of the latest move.
    Vector2 delta;
    bool isDown = false;
    /// When the finger did the latest of pressing, moving and lifting, on the real clock.
    double time = 0;

    /// A record to keep: it goes on following the finger until that is lifted.
    std::shared_ptr<const PointerEvent> Live() const {
        const auto live = weak_from_this().lock();
        return live ? live : std::make_shared<const PointerEvent>(*this);
    }
};

/// For components that take presses. A press goes to every handler on the nearest object, from the touched Graphic
/// upwards, that has one, and stays with them wherever the finger goes. Hidden or disabled handlers hear nothing.
class PointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    /// Also when a scroll view above takes the finger over.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// After OnPointerUp, if the finger was lifted over the same object without having dragged it away.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}

protected:
    ~PointerHandler() = default;
};

/// For components that follow a moving finger: at once if the press was theirs, after a short way if it began on a
/// control below them.
class DragHandler : public PointerHandler {
public:
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
    /// The mouse wheel turned over it; positive is away from the player.
    virtual void OnWheel(float /*notches*/) {}

protected:
    ~DragHandler() = default;
};

}  // namespace brix

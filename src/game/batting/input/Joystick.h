#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

namespace brix {

class RectTransform;

enum class AxisOptions { Both, Horizontal, Vertical };

/// An on-screen stick: a base, and a handle that follows the finger. Its own rectangle is its touch area.
class Joystick : public Component, public DragHandler {
public:
    Ref<RectTransform> background;
    Ref<RectTransform> handle;
    /// How far the handle travels, in radii of the base.
    float handleRange = 1;
    /// Input of this length or less counts as none.
    float deadZone = 0;
    AxisOptions axisOptions = AxisOptions::Both;
    /// Snap that component to -1, 0 or 1.
    bool snapX = false;
    bool snapY = false;

    /// At most 1 long, unless snapped.
    Vector2 Direction() const { return Snapped(input); }
    float Horizontal() const { return Direction().x; }
    float Vertical() const { return Direction().y; }
    bool IsHeld() const { return isHeld; }

    /// Of a canvas point as seen from the base's centre, in degrees clockwise from up.
    float GetAngle(Vector2 eventDataPosition) const;
    /// A canvas point as an anchored position of the base.
    Vector2 ScreenPointToAnchoredPosition(Vector2 screenPosition) const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void OnStart() override;
    /// Moves the base's centre to a canvas point plus `offset`, and shows it.
    void PlaceBase(Vector2 screenPosition, Vector2 offset = {});

    /// False once released, even by the game while the finger is still down: that finger then steers nothing.
    bool isHeld = false;

private:
    Vector2 InputAt(Vector2 screenPosition) const;
    Vector2 Snapped(Vector2 raw) const;

    Vector2 input;
};

}  // namespace brix

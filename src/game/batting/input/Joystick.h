#pragma once

#include <optional>

#include "engine/math/Rect.h"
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
    /// When it was last let go of, on the real clock: as its finger lifted, or as the game let go.
    std::optional<double> LetGoAt() const { return letGoAt; }
    /// Its direction as it was last let go of: where its finger lifted, or where the game let go of it.
    Vector2 LetGoFrom() const { return letGoFrom; }
    /// Where the base lies on the canvas. The direction is measured from it, so it jumps when the base is placed anew.
    Rect BaseRect() const;
    /// Whether the stick follows the finger of `event`: that of the last press that it took.
    bool Follows(const PointerEvent& event) const { return finger == event.finger; }

    /// Of a canvas point as seen from the base's centre, in degrees clockwise from up.
    float GetAngle(Vector2 eventDataPosition) const;
    /// A canvas point as an anchored position of the base.
    Vector2 ScreenPointToAnchoredPosition(Vector2 screenPosition) const;

    /// The stick follows the finger that pressed it. While it is held, the others are not heard: their press would move
    /// the base, and their release would end the stroke.
    void OnPointerDown(const PointerEvent& event) final;
    void OnDrag(const PointerEvent& event) final;
    void OnPointerUp(const PointerEvent& event) final;
    /// The game lets go of the stick, whichever finger holds it, at once. The next press, by any finger, takes it.
    /// Until then, the finger's lift is still heard, and still tells that the stick is released.
    void LetGo();
    /// For a release that the game has told of itself: the finger's lift would tell of it a second time.
    void ForgetFinger() { finger.reset(); }

protected:
    void OnStart() override;
    /// A hidden stick hears no lift, and would refuse every press after it. It lets go, and tells nobody: what hid it
    /// tells of the release if anyone is to hear it.
    void OnDisable() override;
    /// What the stick does with the presses, drags and releases that it hears.
    virtual void Press(const PointerEvent& event);
    virtual void Drag(const PointerEvent& event);
    virtual void Release(const PointerEvent& event);
    /// Moves the base's centre to a canvas point plus `offset`, and shows it.
    void PlaceBase(Vector2 screenPosition, Vector2 offset = {});

    /// False once released, even by the game while the finger is still down: that finger then steers nothing.
    bool isHeld = false;

private:
    Vector2 InputAt(Vector2 screenPosition) const;
    Vector2 Snapped(Vector2 raw) const;

    /// Kept when the game lets go, so that this finger's lift is still heard, unless another finger takes the stick or
    /// the game forgets it.
    std::optional<int> finger;
    std::optional<double> letGoAt;
    Vector2 letGoFrom;

    Vector2 input;
};

}  // namespace brix

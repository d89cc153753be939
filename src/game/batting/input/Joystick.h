#pragma once

#include <optional>

#include "engine/math/Rect.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"
#include "game/batting/input/FingerPath.h"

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
    /// The path of the finger of the last press, until the stick was let go of.
    const FingerPath& Path() const { return path; }
    /// Where the stick was at that moment of the real clock, as its finger's path and the base as it was last placed
    /// while held put it, or those of the press before for a moment before this press: zero while let go of. The base
    /// moves when the stick is placed afresh under the finger, so a moment before that is measured from the new place.
    Vector2 DirectionAt(double time) const;
    /// Where a stroke of the finger of the last press sets off, on the real clock: from the press, unless a drag picks
    /// the shot first.
    virtual std::optional<double> StrokeFrom() const { return path.PressedAt(); }
    /// The stamp of the report that set the stroke off, which may come a little after `StrokeFrom`.
    virtual std::optional<double> StrokeToldAt() const { return path.PressedAt(); }
    /// Where a stroke told of in this frame sets off: at `StrokeFrom` if this frame brought the report that set it off,
    /// even if the finger passed the pick shortly before the frame began, for the bat is judged only up to where the
    /// finger's path is known, and no earlier frame knew of the stroke. A stroke held over from earlier sets off with
    /// this frame.
    double StrokeSetsOff() const;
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
    virtual void LetGo();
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
    /// The game lets go of the finger's path at once, if it is still down.
    void EndPath();
    /// Moves the base's centre to a canvas point plus `offset`, and shows it.
    void PlaceBase(Vector2 screenPosition, Vector2 offset = {});

    /// False once released, even by the game while the finger is still down: that finger then steers nothing.
    bool isHeld = false;

private:
    /// Where the base's centre lies on the canvas, and its radii.
    struct Base {
        Vector2 centre;
        Vector2 radius;
    };
    Base BaseNow() const;
    Vector2 InputAt(Vector2 screenPosition, const Base& base) const;
    Vector2 Snapped(Vector2 raw) const;

    /// Kept when the game lets go, so that this finger's lift is still heard, unless another finger takes the stick or
    /// the game forgets it.
    std::optional<int> finger;
    std::optional<double> letGoAt;

    Vector2 input;
    FingerPath path;
    /// The base as it was at the press or last placed since: its release puts it back at rest, but the path is still
    /// read from there.
    Base pathBase;
    /// The path and base of the press before, which a moment before this press is read from: a frame that ended
    /// before it may still be judged.
    FingerPath lastPath;
    Base lastBase;
};

}  // namespace brix

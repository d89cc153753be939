/*
 * Turns one finger's presses, moves and lifts into a direction no longer than 1, and sets the
 * handle to match. The pointer handlers turn away other fingers, record the report in the path,
 * then call the virtual Press, Drag and Release. DirectionAt reads a past direction back from that
 * path, so the base that it is read against is kept beside it.
 */
#include "game/batting/input/Joystick.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Diagnostics.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace brix {
namespace {

constexpr Vector2 kCentre{0.5F, 0.5F};
/// Half of one of the eight directions that a snapped stick can take.
constexpr float kSnapAngle = 22.5F;

float Sign(float value) {
    return static_cast<float>((value > 0) - (value < 0));
}

}  // namespace

void Joystick::OnStart() {
    handleRange = std::abs(handleRange);
    deadZone = std::abs(deadZone);
    if (!gameObject->GetInParents<Canvas>()) EngineLog::Error("The Joystick is not placed inside a canvas");
    background->pivot = handle->anchorMin = handle->anchorMax = handle->pivot = kCentre;
    handle->SetAnchoredPosition({});
}

void Joystick::OnDisable() {
    // A stick left held would refuse its next press, as OnPointerDown returns early while one is
    // held.
    if (isHeld) LetGo();
}

void Joystick::LetGo() {
    PointerEvent now;
    now.time = Time::RealNow();
    EndPath();
    Release(now);
}

void Joystick::EndPath() {
    const double now = Time::RealNow();
    // No event tells where the finger is now, so the path's own place stands in.
    if (path.PressedAt()) path.Lift(now, path.At(now));
}

void Joystick::OnPointerDown(const PointerEvent& event) {
    if (isHeld) return;
    // While the game's clock stands still, no stroke can be played. A finger that the stick refuses is not the one it
    // follows, even if it held it last: who hears its presses and releases would hear of a press that it never took.
    if (Time::Scale() == 0) {
        if (Follows(event)) finger.reset();
        return;
    }
    finger = event.finger;
    // Kept before path.Press starts afresh, so that DirectionAt can still answer for the stroke
    // before this one.
    lastPath = path;
    lastBase = pathBase;
    path.Press(event.time, event.position);
    pathBase = BaseNow();
    Press(event);
}

void Joystick::OnDrag(const PointerEvent& event) {
    if (!Follows(event)) return;
    // Recorded before Drag runs, as an override may read this report as the path's last. After a
    // let-go the finger may still move, but its path has ended.
    if (isHeld) path.Move(event.time, event.position);
    Drag(event);
}

void Joystick::OnPointerUp(const PointerEvent& event) {
    if (!Follows(event)) return;
    if (isHeld) path.Lift(event.time, event.position);
    Release(event);
}

Vector2 Joystick::DirectionAt(double time) const {
    const bool isBeforeThisPress = path.PressedAt() && time < *path.PressedAt();
    const FingerPath& read = isBeforeThisPress ? lastPath : path;
    const std::optional<double> pressed = read.PressedAt();
    const std::optional<double> lifted = read.LiftedAt();
    // With strokes from 1.0 to 1.5 and from 2.0 on, 1.2 reads the earlier path, and 1.8 falls
    // after its lift and gives zero.
    if (!pressed || time < *pressed || (lifted && time > *lifted)) return {};
    return Snapped(InputAt(read.At(time), isBeforeThisPress ? lastBase : pathBase));
}

double Joystick::StrokeSetsOff() const {
    const double now = Time::RealNow();
    const double frameStart = now - Time::RealDelta();
    const std::optional<double> from = StrokeFrom();
    const std::optional<double> told = StrokeToldAt();
    // A stroke told of in this frame may have set off before it: in a frame from 9.95 to 10.00,
    // one told at 9.97 that began at 9.94 gives 9.94. One told at 9.90 gives 9.95.
    return from && told && *told >= frameStart ? std::min(*from, now) : frameStart;
}

void Joystick::Press(const PointerEvent& event) {
    isHeld = true;
    Drag(event);
}

void Joystick::Drag(const PointerEvent& event) {
    if (!isHeld) return;
    input = InputAt(event.position, BaseNow());
    handle->SetAnchoredPosition(input * background->Size() / 2 * handleRange);
}

void Joystick::Release(const PointerEvent& event) {
    isHeld = false;
    letGoAt = event.time;
    input = {};
    handle->SetAnchoredPosition({});
}

Joystick::Base Joystick::BaseNow() const {
    return {background->gameObject->Position().XY(), background->Size() / 2};
}

Vector2 Joystick::InputAt(Vector2 screenPosition, const Base& base) const {
    const Vector2 offset = screenPosition - base.centre;
    const Vector2 radius = base.radius;
    const Vector2 raw{axisOptions == AxisOptions::Vertical ? 0 : offset.x / radius.x,
                      axisOptions == AxisOptions::Horizontal ? 0 : offset.y / radius.y};
    // Each axis is in radii of the base, so on one 600 by 400 an offset of (600, 0) is (2, 0), cut
    // to (1, 0).
    return raw.Length() > deadZone ? ClampLength(raw, 1) : Vector2{};
}

Vector2 Joystick::Snapped(Vector2 raw) const {
    if (!snapX && !snapY) return raw;
    // This is 0 for straight sideways and 90 for straight up or down, and is taken before either
    // axis changes. At 72, above 67.5, x becomes 0 and y a full 1 or -1.
    const float fromSideways = std::abs(Angle(raw, Vector2{0, 1}) - 90);
    const bool hasBothAxes = axisOptions == AxisOptions::Both;
    if (snapX) raw.x = hasBothAxes && fromSideways > 90 - kSnapAngle ? 0 : Sign(raw.x);
    if (snapY) raw.y = hasBothAxes && fromSideways < kSnapAngle ? 0 : Sign(raw.y);
    return raw;
}

float Joystick::GetAngle(Vector2 eventDataPosition) const {
    const Vector2 direction = Snapped(InputAt(eventDataPosition, BaseNow()));
    // With x first the angle runs clockwise from up: straight left comes out as -90 and is
    // returned as 270.
    const float angle = std::atan2(direction.x, direction.y) * math::kRadToDeg;
    return angle < 0 ? angle + 360 : angle;
}

Vector2 Joystick::ScreenPointToAnchoredPosition(Vector2 screenPosition) const {
    const RectTransform& baseRect = RectTransform::Of(*gameObject);
    // Moves the origin from the parent's pivot to the base's anchor: with the pivot at 0.5, the
    // anchor at 0 and a width of 1000, local 0 becomes 500.
    return baseRect.ToLocal(screenPosition) + (baseRect.pivot - background->anchorMax) * baseRect.Size();
}

Rect Joystick::BaseRect() const {
    return background->WorldRect();
}

void Joystick::PlaceBase(Vector2 screenPosition, Vector2 offset) {
    background->SetAnchoredPosition(ScreenPointToAnchoredPosition(screenPosition) + offset);
    background->gameObject->SetActive(true);
    // DirectionAt reads the whole current path against this base, so it must follow the move.
    pathBase = BaseNow();
}

}  // namespace brix

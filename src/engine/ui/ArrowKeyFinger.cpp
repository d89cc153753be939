#include "engine/ui/ArrowKeyFinger.h"

#include "engine/device/Input.h"
#include "engine/ui/CanvasQuery.h"

namespace brix {
namespace {

/// No hand has that many.
constexpr int kFinger = 100;

float Axis(const char* lowKey, const char* highKey) {
    return static_cast<float>(Input::IsKeyHeld(highKey) - Input::IsKeyHeld(lowKey));
}

}  // namespace

void ArrowKeyFinger::OnUpdate() {
    const Vector2 direction = Vector2{Axis("Left", "Right"), Axis("Down", "Up")}.Normalized();
    if (direction == Vector2{}) return Lift();
    if (!landedAt) Land();
    if (!landedAt || position == *landedAt + direction * reach) return;
    position = *landedAt + direction * reach;
    Input::Post({.kind = InputEvent::Kind::FingerMove, .finger = kFinger, .position = position});
}

void ArrowKeyFinger::Land() {
    position = GetRect().WorldRect().Center();
    const GameObject* touched = PressTarget(HitTest(position));
    if (!touched || touched != PressTarget(gameObject.Get())) return;
    landedAt = position;
    Input::Post({.kind = InputEvent::Kind::FingerDown, .finger = kFinger, .position = position});
}

void ArrowKeyFinger::Lift() {
    if (!landedAt) return;
    landedAt.reset();
    Input::Post({.kind = InputEvent::Kind::FingerUp, .finger = kFinger, .position = position});
}

}  // namespace brix

#include "engine/ui/ArrowKeyFinger.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/core/Time.h"
#include "engine/device/Input.h"
#include "engine/ui/CanvasQuery.h"

namespace brix {
namespace {

/// No hand has that many.
constexpr int kFinger = 100;

float Axis(const char* lowKey, const char* highKey) {
    return static_cast<float>(Input::IsKeyHeld(highKey) - Input::IsKeyHeld(lowKey));
}

/// When the player last pressed or let go of an arrow key, by the key's own time, so that the finger moves at the
/// same moment whatever the frame rate. The frame's own time where no arrow key came in it: a finger that lands once
/// its stick is uncovered, or lifts as the stick goes.
double KeysChangedAt() {
    constexpr std::array<std::string_view, 4> kArrows{"Left", "Right", "Up", "Down"};
    double at = Time::RealNow();
    for (const InputEvent& event : Input::Events()) {
        const bool isKey = event.kind == InputEvent::Kind::KeyDown || event.kind == InputEvent::Kind::KeyUp;
        if (isKey && std::ranges::find(kArrows, event.text) != kArrows.end()) at = *event.time;
    }
    return at;
}

void PostFinger(InputEvent::Kind kind, Vector2 position) {
    Input::Post({.kind = kind, .finger = kFinger, .position = position, .time = KeysChangedAt()});
}

}  // namespace

void ArrowKeyFinger::OnUpdate() {
    const Vector2 direction = Vector2{Axis("Left", "Right"), Axis("Down", "Up")}.Normalized();
    if (direction == Vector2{}) return Lift();
    if (!landedAt) Land();
    if (!landedAt || position == *landedAt + direction * reach) return;
    position = *landedAt + direction * reach;
    PostFinger(InputEvent::Kind::FingerMove, position);
}

void ArrowKeyFinger::Land() {
    position = GetRect().WorldRect().Center();
    const GameObject* touched = PressTarget(HitTest(position));
    if (!touched || touched != PressTarget(gameObject.Get())) return;
    landedAt = position;
    PostFinger(InputEvent::Kind::FingerDown, position);
}

void ArrowKeyFinger::Lift() {
    if (!landedAt) return;
    landedAt.reset();
    PostFinger(InputEvent::Kind::FingerUp, position);
}

}  // namespace brix

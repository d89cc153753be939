#include "playtest/autoplay/Thumb.h"

#include "engine/device/Input.h"

namespace brix::bot {

void Thumb::Start(const Gesture& next) {
    Lift();
    gesture = next;
    elapsed = 0;
}

void Thumb::Drag(const Gesture& next) {
    if (!position) return Start(next);
    gesture = next;
    gesture->from = *position;
    elapsed = 0;
}

void Thumb::Tap(Vector2 point) {
    constexpr double kTapTime = 0.06;
    Start({.from = point, .to = point, .hold = kTapTime});
}

void Thumb::Lift() {
    if (position) Input::Post({.kind = InputEvent::Kind::FingerUp, .finger = finger, .position = *position});
    position.reset();
    gesture.reset();
}

void Thumb::Step(double seconds) {
    if (!gesture) return;
    if (!position) {
        position = gesture->from;
        Input::Post({.kind = InputEvent::Kind::FingerDown, .finger = finger, .position = *position});
        return;
    }
    elapsed += seconds;
    const double moving = elapsed - gesture->rest;
    if (moving <= 0) return;
    const Vector2 next = moving >= gesture->travel
                             ? gesture->to
                             : Lerp(gesture->from, gesture->to, static_cast<float>(moving / gesture->travel));
    if (next != *position) {
        position = next;
        Input::Post({.kind = InputEvent::Kind::FingerMove, .finger = finger, .position = next});
    } else if (moving >= gesture->travel + gesture->hold) {
        Lift();
    }
}

}  // namespace brix::bot

#include "playtest/autoplay/Thumb.h"

#include <cmath>

#include "engine/core/Time.h"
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
    if (position) liftedAt = *position;
    position.reset();
    gesture.reset();
}

void Thumb::Step(double seconds) {
    const double start = Time::RealNow();
    const std::vector<double> reports = Reports(start, seconds);
    // A finger put down between frames reaches the screen as the next one ends.
    const bool presses = gesture && !position;
    for (const double offset : reports) {
        if (!presses) Follow(elapsed + offset);
        if (presses && offset >= seconds) position = gesture->from;
        Report(start + offset);
    }
    if (presses) {
        position = gesture->from;
        elapsed = 0;
        return;
    }
    // A report at the frame's end has taken the finger there already, and a second look might lift it too soon.
    if (reports.empty() || reports.back() < seconds) Follow(elapsed + seconds);
    elapsed += seconds;
}

std::vector<double> Thumb::Reports(double start, double seconds) const {
    if (screen.rate <= 0) return {seconds};
    // Each tick is judged by its own moment against the frame's ends, so that two frames never share one.
    const double end = start + seconds;
    std::vector<double> offsets;
    for (double tick = std::floor((start - screen.phase) * screen.rate);; ++tick) {
        const double moment = screen.phase + tick / screen.rate;
        if (moment > end) break;
        if (moment > start) offsets.push_back(moment - start);
    }
    return offsets;
}

void Thumb::Follow(double time) {
    if (!gesture || !position) return;
    const double moving = time - gesture->rest;
    const bool isEndShown = screen.rate > 0 || shown == gesture->to;
    if (moving >= gesture->travel + gesture->hold && isEndShown) {
        liftedAt = gesture->to;
        position.reset();
        gesture.reset();
    } else if (moving > 0) {
        position = moving >= gesture->travel
                       ? gesture->to
                       : Lerp(gesture->from, gesture->to, static_cast<float>(moving / gesture->travel));
    }
}

void Thumb::Report(double time) {
    using Kind = InputEvent::Kind;
    const auto post = [this, time](Kind kind, Vector2 at) {
        Input::Post({.kind = kind, .finger = finger, .position = at, .time = time});
    };
    if (liftedAt) {
        if (shown) post(Kind::FingerUp, *liftedAt);
        shown.reset();
        liftedAt.reset();
    }
    if (position && !shown) {
        post(Kind::FingerDown, *position);
    } else if (position && (*position != *shown || screen.reportsStill)) {
        post(Kind::FingerMove, *position);
    }
    shown = position;
}

}  // namespace brix::bot

#include "playtest/autoplay/Thumb.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/device/Input.h"

namespace brix::bot {

void Thumb::Start(const Gesture& next) {
    Lift();
    gesture = next;
}

void Thumb::Drag(const Gesture& next) {
    if (!position) return Start(next);
    gesture = next;
    gesture->from = *position;
    begun = Time::RealNow();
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
    // A finger put down between frames without a moment reaches the screen as the next one ends.
    if (gesture && !position && !gesture->at) gesture->at = start + seconds;
    const std::vector<double> reports = Reports(start, seconds);
    for (const double offset : reports) {
        Follow(start + offset);
        Report(start + offset);
    }
    // A report at the frame's end has taken the finger there already, and a second look might lift it too soon.
    if (reports.empty() || reports.back() < seconds) Follow(start + seconds);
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

void Thumb::Follow(double moment) {
    if (!gesture) return;
    if (!position) {
        if (moment < *gesture->at) return;
        position = gesture->from;
        begun = *gesture->at;
    }
    const double moving = moment - begun - gesture->rest;
    const double lifts = gesture->travel + gesture->hold;
    const double share = gesture->travel > 0 ? std::min(moving, lifts) / gesture->travel : 1;
    const Vector2 place = Lerp(gesture->from, gesture->to, static_cast<float>(std::clamp(share, 0.0, 1.0)));
    // Reported once a frame, it is shown where it lifts before it lifts.
    if (moving >= lifts && (screen.rate > 0 || shown == place)) {
        liftedAt = place;
        position.reset();
        gesture.reset();
    } else if (moving > 0) {
        position = place;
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

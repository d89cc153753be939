/*
 * Drives a running game with random touches, keys, text, window sizes, pauses, clock jumps and
 * network changes. `Play` picks a temper for the whole visit, then alternates one weighted random
 * action with a short rest until enough touches have been made. Nearly all touches aim at controls
 * on the screen or at any point, and go through `Press` and `Release`, which keep the set of
 * fingers that are down. All choices come from one seeded generator, so an added or removed draw
 * changes everything that follows it.
 */
#include "monkey/Monkey.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/device/Device.h"
#include "engine/device/Display.h"
#include "engine/device/Input.h"
#include "engine/ui/CanvasQuery.h"
#include "playtest/Observations.h"
#include "playtest/Playtest.h"

namespace brix::monkey {
namespace {

/// Clear of the fingers that autoplay and `Playtest::Tap` use.
constexpr int kFirstFinger = 100;
// Holds for `HoldOrRelease` alone; taps and drags may put further fingers down beside the held
// ones.
constexpr std::size_t kMostHeldFingers = 3;
/// Canvas units. A finger can slide off the window.
constexpr float kOvershoot = 60;

// Chances that a rest lasts seconds. At 0 it never does, and at 0.12 about one rest in eight does.
constexpr float kPatiences[] = {0, 0.01F, 0.03F, 0.12F};
constexpr float kLongestRest = 6;
constexpr double kAbsences[] = {0.05, 0.5, 3, 12, 70};
constexpr double kHour = 3600;
constexpr double kDay = 24 * kHour;
constexpr double kClockJumps[] = {5, 90, 1000, kHour, 5 * kHour, kDay, 3 * kDay, 8 * kDay, 40 * kDay, -90, -kDay};
constexpr Vector2 kWindows[] = {{1280, 720}, {1024, 768}, {2520, 1080}, {1920, 1200}, {640, 360}};
constexpr std::string_view kExits[] = {"Pause", "LEVEL SELECT", "Tutorial", "Career", "Back", "SKIP"};
constexpr const char* kKeys[] = {"Escape", "Return", "Backspace", "Space", "Left", "Right", "Up", "Down",
                                 "Tab",    "Delete", "D",         "S",     "V",    "C",     "1",  "3"};
// Among them are format characters, markup, quotes, control characters, an overlong word and bytes
// that are not valid UTF-8.
constexpr const char* kTexts[] = {"a",        "AB12CD",   " ",
                                  "0",        "{}%s%n",   "<color=red>",
                                  "'\"\\;--", "é€",       "🏏नमस्ते",
                                  "\t\n",     "\xff\xc3", "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"};

// `Range` leaves out its upper end for integers, so the size itself is never drawn.
template <class Choices>
const auto& Pick(RandomGenerator& random, const Choices& choices) {
    return choices[random.Range(0, static_cast<int>(std::size(choices)))];
}

}  // namespace

Monkey::Monkey(Playtest& game, Tally& tally, std::uint64_t seed, bool isTracing)
    : game(game), tally(tally), random(seed), isTracing(isTracing) {}

void Monkey::Play(int touches) {
    patience = Pick(random, kPatiences);
    isStaying = Chance(0.5F);
    // The tally carries over from earlier starts, so the end is set relative to it. An action can
    // make up to four touches, so the count may pass the end by three.
    for (const auto end = tally.touches + touches; tally.touches < end; Rest()) DoSomething();
    while (!fingers.empty()) Release(*fingers.begin());
    // Gives the game a frame in which to see the last lifts.
    game.Step();
}

void Monkey::DoSomething() {
    struct Habit {
        int weight;
        void (Monkey::*act)();
    };
    static constexpr Habit kHabits[] = {
        {420, &Monkey::TapControl},
        {100, &Monkey::TapAnywhere},
        {100, &Monkey::TapRepeatedly},
        {170, &Monkey::Drag},
        {100, &Monkey::TapSeveralAtOnce},
        {40, &Monkey::HoldOrRelease},
        {10, &Monkey::TurnWheel},
        {15, &Monkey::Type},
        {25, &Monkey::PressKey},
        {5, &Monkey::Minimise},
        {8, &Monkey::SwitchNetwork},
        {4, &Monkey::JumpClock},
        {2, &Monkey::Resize},
    };
    int total = 0;
    for (const Habit& habit : kHabits) total += habit.weight;
    int roll = random.Range(0, total);
    // Takes weights off the roll until it drops below zero. A roll of 450 leaves 30 after the 420
    // of `TapControl` and goes negative at the 100 of `TapAnywhere`. The roll is less than the
    // total, so an entry is always found and may be dereferenced.
    const auto chosen = std::ranges::find_if(kHabits, [&](const Habit& habit) { return (roll -= habit.weight) < 0; });
    (this->*chosen->act)();
}

void Monkey::Rest() {
    StepFrames(0, 6);
    if (Chance(patience)) game.Wait(random.Range(0.0F, kLongestRest));
}

void Monkey::TapControl() {
    Tap(PointOnControl());
}

void Monkey::TapAnywhere() {
    Tap(AnyPoint());
}

void Monkey::TapRepeatedly() {
    const Vector2 point = PointOnControl();
    for (int taps = random.Range(2, 5); taps > 0; --taps) {
        Tap(point);
        StepFrames(0, 4);
    }
}

void Monkey::TapSeveralAtOnce() {
    std::vector<int> pressed;
    for (int count = random.Range(2, 4); count > 0; --count) pressed.push_back(Press(PointOnControl()));
    StepFrames(0, 4);
    // When this is 0 no frame passes between the lifts, and all the fingers go up at once.
    const int mostFramesApart = random.Range(0, 3);
    for (const int finger : pressed) {
        Release(finger);
        StepFrames(0, mostFramesApart);
    }
}

void Monkey::Drag() {
    const Vector2 from = Chance(0.5F) ? PointOnControl() : AnyPoint();
    const Vector2 to = AnyPoint();
    const int finger = Press(from);
    const int moves = random.Range(1, 12);
    Trace(fmt::format("drag {} to {:.0f} {:.0f} in {} frames", finger, to.x, to.y, moves));
    // A frame comes before each move, so the game sees the path and not just its end. Four moves
    // stop at 1/4, 1/2, 3/4 and exactly at `to`.
    for (int move = 1; move <= moves; ++move) {
        game.Step();
        game.Move(finger, Lerp(from, to, static_cast<float>(move) / static_cast<float>(moves)));
    }
    StepFrames(0, 2);
    Release(finger);
}

void Monkey::HoldOrRelease() {
    // With no finger held it must press, and with three it must release. In between it presses
    // three times in ten. This is the one action that leaves a finger down, so those that follow
    // happen with it held.
    if (fingers.empty() || (fingers.size() < kMostHeldFingers && Chance(0.3F))) {
        Press(PointOnControl());
    } else {
        Release(*fingers.begin());
    }
}

void Monkey::TurnWheel() {
    Trace("wheel");
    Input::Post({.kind = InputEvent::Kind::Wheel,
                 .position = AnyPoint(),
                 .wheel = random.Range(-5.0F, 5.0F),
                 .time = game.NextFrameTime()});
}

void Monkey::Type() {
    const std::string text = Pick(random, kTexts);
    Trace("type " + text);
    Input::Post({.kind = InputEvent::Kind::Text, .text = text, .time = game.NextFrameTime()});
}

void Monkey::PressKey() {
    const std::string key = Pick(random, kKeys);
    Trace("key " + key);
    Input::Post({.kind = InputEvent::Kind::KeyDown, .text = key, .time = game.NextFrameTime()});
    StepFrames(0, 10);
    // The time is asked for again because frames may have passed since the key went down.
    Input::Post({.kind = InputEvent::Kind::KeyUp, .text = key, .time = game.NextFrameTime()});
}

void Monkey::Minimise() {
    ++tally.pauses;
    const double absence = Pick(random, kAbsences);
    Trace(fmt::format("minimise for {} s", absence));
    game.GetSession().GetEngine().Minimise();
    game.Wait(absence);
    // Done before the game is restored, so that it comes back to a changed clock or network.
    if (Chance(0.2F)) JumpClock();
    if (Chance(0.1F)) SwitchNetwork();
    game.GetSession().GetEngine().Restore();
}

void Monkey::SwitchNetwork() {
    const bool wasReachable = Device::Current().isNetworkReachable;
    // Most of the game needs the network, so it comes back more readily than it goes.
    if (wasReachable && Chance(0.8F)) return;
    // Counted after the early return, so the tally holds real switches only.
    ++tally.networkSwitches;
    Trace(wasReachable ? "network off" : "network on");
    game.GetSession().SetNetworkReachable(!wasReachable);
}

void Monkey::JumpClock() {
    ++tally.clockJumps;
    const double jump = Pick(random, kClockJumps);
    Trace(fmt::format("clock {}", jump));
    game.AdvanceWallClock(jump);
}

void Monkey::Resize() {
    const Vector2 size = Pick(random, kWindows);
    Trace(fmt::format("window {}x{}", size.x, size.y));
    Display::SetPixelSize(size);
}

int Monkey::Press(Vector2 point) {
    // Takes the lowest free number: with 100 and 102 down, the next is 101.
    int finger = kFirstFinger;
    while (!fingers.insert(finger).second) ++finger;
    ++tally.touches;
    // The hit test serves only the trace. It draws nothing from `random`, so a traced run makes
    // the same choices as a silent one.
    if (isTracing) {
        const GameObject* target = PressTarget(HitTest(point));
        Trace(fmt::format("down {} {:.0f} {:.0f} {}", finger, point.x, point.y, target ? target->Path() : ""));
    }
    game.Down(finger, point);
    return finger;
}

// The finger is taken by value because callers pass `*fingers.begin()`, an element that the erase
// destroys.
void Monkey::Release(int finger) {
    Trace(fmt::format("up {}", finger));
    fingers.erase(finger);
    game.Up(finger);
}

void Monkey::Tap(Vector2 point) {
    const int finger = Press(point);
    // With no frame drawn, the press and the lift reach the game together.
    StepFrames(0, 3);
    Release(finger);
}

Vector2 Monkey::AnyPoint() {
    // Read for each point, since a `Resize` may have come in between.
    const Vector2 size = Display::CanvasSize();
    return {random.Range(-kOvershoot, size.x + kOvershoot), random.Range(-kOvershoot, size.y + kOvershoot)};
}

// Covered and switched-off controls count too: they must not answer.
Vector2 Monkey::PointOnControl() {
    auto controls = VisibleNodes();
    // Exits are left out by name while staying. A tap at any point can still hit one.
    std::erase_if(controls, [this](const VisibleNode& node) {
        return !node.control || (isStaying && std::ranges::count(kExits, node.name) > 0);
    });
    // With no control to aim at there is no index to draw.
    if (controls.empty()) return AnyPoint();
    // Those in front come last, and are the likelier to be reached.
    const auto count = static_cast<int>(controls.size());
    // Half the time the higher of two draws wins. Of ten controls the last is then picked 19 times
    // in 100 instead of 10, and the first only once.
    const Rect area = controls[std::max(random.Range(0, count), Chance(0.5F) ? random.Range(0, count) : 0)].rect;
    return {area.x + area.width * random.Value(), area.y + area.height * random.Value()};
}

void Monkey::StepFrames(int least, int most) {
    // Both ends count, hence the one added.
    for (int frames = random.Range(least, most + 1); frames > 0; --frames) game.Step();
}

void Monkey::Trace(std::string_view what) const {
    if (isTracing) fmt::print(stderr, "{:9.3f} {}\n", game.Elapsed(), what);
}

}  // namespace brix::monkey

#include <cmath>
#include <vector>

#include "engine/core/Time.h"
#include "engine/device/Input.h"
#include "engine/math/Math.h"
#include "playtest/autoplay/Thumb.h"
#include "support/EngineTest.h"

namespace brix {
namespace {

using Kind = InputEvent::Kind;

/// Rests 0.1 s after the press, sweeps 100 units right in 0.2 s, and holds there for 0.1 s before it lifts.
constexpr bot::Thumb::Gesture kSweep{.from = {0, 0}, .to = {100, 0}, .rest = 0.1, .travel = 0.2, .hold = 0.1};
constexpr double kLiftsAfter = 0.4;

/// Where the sweep has the finger, that long after the press.
float PlaceAt(double sincePress) {
    return 100 * math::Clamp01(static_cast<float>((sincePress - kSweep.rest) / kSweep.travel));
}

/// One thumb through the ordinary frames, and what each frame saw of it.
class ThumbTest : public EngineTest {
protected:
    struct Seen {
        InputEvent event;
        /// The span of the frame that saw it.
        double after = 0;
        double until = 0;
    };

    std::vector<Seen> Play(bot::Thumb& thumb, double frame, double seconds) {
        std::vector<Seen> seen;
        for (long left = std::lround(seconds / frame); left > 0; --left) {
            const double start = Time::RealNow();
            thumb.Step(frame);
            engine->Step(frame);
            for (const InputEvent& event : Input::Events()) seen.push_back({event, start, Time::RealNow()});
        }
        return seen;
    }
};

TEST_F(ThumbTest, ReportedOnceAFrameEachTouchCarriesTheEndOfTheFrameThatSeesIt) {
    bot::Thumb thumb(0);
    thumb.Start(kSweep);
    const double pressed = NextFrameTime();
    std::vector<Seen> seen = Play(thumb, kFrame, 1);
    ASSERT_GE(seen.size(), 3U);
    EXPECT_EQ(seen.front().event.kind, Kind::FingerDown);
    EXPECT_EQ(seen.back().event.kind, Kind::FingerUp);
    // The frame that first shows the finger at the end of its sweep is past the hold, and the lift comes with the next.
    EXPECT_NEAR(*seen.back().event.time - pressed, kLiftsAfter + kFrame, kFrame);
    for (const Seen& each : seen) {
        EXPECT_EQ(*each.event.time, each.until);
        EXPECT_NEAR(each.event.position.x, PlaceAt(*each.event.time - pressed), 0.01F);
    }

    // Let go of between frames, it lifts with the next.
    thumb.Start({.from = {0, 0}, .to = {0, 0}, .hold = 10});
    Play(thumb, kFrame, 0.1);
    thumb.Lift();
    seen = Play(thumb, kFrame, kFrame);
    ASSERT_EQ(seen.size(), 1U);
    EXPECT_EQ(seen[0].event.kind, Kind::FingerUp);
    EXPECT_EQ(*seen[0].event.time, seen[0].until);
}

TEST_F(ThumbTest, ADeviceReportsOnItsOwnClockWhereTheFingerIsAtEachTick) {
    struct Case {
        const char* name;
        bot::Thumb::Screen screen;
        double frame;
    };
    const Case cases[] = {
        {"a 60 Hz panel at 144 frames a second", bot::Thumb::Panel(60, 0.0041), 1.0 / 144},
        {"a 120 Hz panel at 30 frames a second", bot::Thumb::Panel(120, 0.0013), 1.0 / 30},
        {"a 1000 Hz mouse at 60 frames a second", bot::Thumb::Mouse(1000, 0.0003), 1.0 / 60},
    };
    for (const auto& [name, screen, frame] : cases) {
        SCOPED_TRACE(name);
        bot::Thumb thumb(0, screen);
        thumb.Start(kSweep);
        const double pressed = NextFrameTime(frame);
        const std::vector<Seen> seen = Play(thumb, frame, 1);

        // What the device tells: down at its first tick from the press, then wherever the finger is at each tick
        // while it is down (only where it has moved, for a mouse), then up at the first tick after it lifts.
        std::vector<InputEvent> told;
        const auto tick = [&screen](double k) { return screen.phase + k / screen.rate; };
        double k = std::ceil((pressed - screen.phase) * screen.rate);
        for (; tick(k) - pressed < kLiftsAfter; ++k) {
            const Vector2 place{PlaceAt(tick(k) - pressed), 0};
            const Kind kind = told.empty() ? Kind::FingerDown : Kind::FingerMove;
            if (told.empty() || screen.reportsStill || place != told.back().position)
                told.push_back({.kind = kind, .position = place, .time = tick(k)});
        }
        told.push_back({.kind = Kind::FingerUp, .position = kSweep.to, .time = tick(k)});

        ASSERT_EQ(seen.size(), told.size());
        int framesWithMore = 0;
        for (std::size_t i = 0; i < seen.size(); ++i) {
            const InputEvent& event = seen[i].event;
            EXPECT_EQ(event.kind, told[i].kind) << i;
            EXPECT_NEAR(event.position.x, told[i].position.x, 0.01F) << i;
            EXPECT_NEAR(*event.time, *told[i].time, 1e-9) << i;
            EXPECT_GT(*event.time, seen[i].after) << i << ": not in the first frame after it";
            EXPECT_LE(*event.time, seen[i].until) << i << ": not in the first frame after it";
            framesWithMore += i > 0 && seen[i].until == seen[i - 1].until;
        }
        if (screen.rate < 1 / frame) {
            EXPECT_EQ(framesWithMore, 0) << "a frame saw two ticks";
        } else {
            EXPECT_GT(framesWithMore, 0) << "no frame saw more than one tick";
        }
    }
}

TEST_F(ThumbTest, AGestureGivenItsMomentPressesThenAndMayLiftOnItsWay) {
    // Pressed at a moment between frames and ticks, and let go of 0.05 s before the end of its sweep.
    const bot::Thumb::Screen screen = bot::Thumb::Panel(60, 0.004);
    bot::Thumb thumb(0, screen);
    const double pressed = Time::RealNow() + 0.0123;
    thumb.Start({.from = {0, 0}, .to = {100, 0}, .rest = 0.1, .travel = 0.2, .hold = -0.05, .at = pressed});
    const std::vector<Seen> seen = Play(thumb, 1.0 / 144, 0.5);
    ASSERT_GE(seen.size(), 3U);
    const auto tickAfter = [&screen](double moment) {
        return screen.phase + std::ceil((moment - screen.phase) * screen.rate) / screen.rate;
    };
    EXPECT_EQ(seen.front().event.kind, Kind::FingerDown);
    EXPECT_NEAR(*seen.front().event.time, tickAfter(pressed), 1e-9);
    EXPECT_EQ(seen.back().event.kind, Kind::FingerUp);
    EXPECT_NEAR(*seen.back().event.time, tickAfter(pressed + 0.25), 1e-9);
    EXPECT_NEAR(seen.back().event.position.x, 75, 0.01F) << "where it lifted";
}

}  // namespace
}  // namespace brix

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "support/EngineTest.h"

namespace brix {
namespace {

class Clocks : public EngineTest {};

TEST_F(Clocks, AFrameThatTheEngineCutsStandsForWhatItLostAndThenRunsItsLastTenth) {
    Step(3);
    engine->Step(0.25);
    const double end = Time::RealNow();
    const double start = end - 0.25;
    const double game = Time::Now();
    engine->Step(kFrame);
    const double lost = 0.25 - Time::kLongestFrame;
    // Real moments across the frame: the game's clock stood at the frame's start for what was cut, then ran at its
    // own pace, while the uncut clock ran straight through.
    const struct {
        double real;
        double game;
        double uncutSince;
    } moments[] = {
        {start, game - Time::kLongestFrame, 0},
        {start + lost / 2, game - Time::kLongestFrame, lost / 2},
        {start + lost, game - Time::kLongestFrame, lost},
        {end - 0.05, game - 0.05, 0.2},
        {end, game, 0.25},
    };
    const double uncutStart = Time::UncutTimeOf(start);
    for (const auto& moment : moments) {
        EXPECT_NEAR(Time::GameTimeOf(moment.real), moment.game, 1e-9) << moment.real - start;
        EXPECT_NEAR(Time::UncutTimeOf(moment.real) - uncutStart, moment.uncutSince, 1e-9) << moment.real - start;
    }
    // Back from the game's clock, the frame's game span lies over its real end.
    EXPECT_NEAR(Time::RealTimeOf(game - 0.05), end - 0.05, 1e-9);
    // A frame that is not cut is laid straight.
    EXPECT_NEAR(Time::GameTimeOf(end + kFrame / 2), game + kFrame / 2, 1e-9);
}

}  // namespace
}  // namespace brix

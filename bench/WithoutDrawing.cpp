/*
 * Plays levels without presenting them, to measure the speed of the simulation, its peak memory,
 * and how far memory grows between 5 and 50 matches.
 */
#include "Career.h"
#include "Measure.h"
#include "Scenarios.h"

namespace brix::bench {

void MatchWithoutDrawing() {
    constexpr int kLevels = 3;
    Career career;
    // Played before the clock starts, which keeps start-up costs out of the speed.
    career.PlayThrough(1);
    const double start = Now();
    const double playedBefore = career.Game().Elapsed();
    career.PlayThrough(1 + kLevels);
    PrintAtLeast("Speed, times real time", (career.Game().Elapsed() - playedBefore) * 1000 / (Now() - start), "x", 100);
    PrintAtMost("Peak memory", PeakMegabytes(), "MB", 80);
}

void MemoryOverFiftyMatches() {
    Career career;
    int matches = 0;
    bool wasInMatch = false;
    // Counts a match when it stops showing: `exchange` returns the old state, and `!wasInMatch`
    // then reads the new one.
    career.draw = [&] { matches += std::exchange(wasInMatch, IsMatchShowing()) && !wasInMatch; };

    int level = 0;
    const auto memoryAfter = [&](int count) {
        while (matches < count) career.PlayThrough(++level);
        return ResidentMegabytes();
    };
    const double early = memoryAfter(5);
    Print("After 5 matches", early, "MB");
    const double late = memoryAfter(50);
    Print("After 50 matches", late, "MB");
    PrintAtMost("Growth", (late / early - 1) * 100, "%", 5);
}

}  // namespace brix::bench

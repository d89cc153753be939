#include <gtest/gtest.h>

#include "Duel.h"

namespace brix {
namespace {

/// Each way, on each player's line: a message from one to the other is delayed twice.
constexpr Proxy::Line kLines[] = {{0.4, 0.2}, {0.15, 0.1}, {0, 0.05}};

/// The parameter numbers a pair of players.
class SlowLine : public ::testing::TestWithParam<int> {};

TEST_P(SlowLine, BothSidesSeeTheSameMatch) {
    const int pair = GetParam();
    const bool isInRealTime = IsLongRun() && pair < std::ssize(kLines);
    Duel duel(kLines[pair % std::size(kLines)], pair, isInRealTime ? 1 : kSharedSpeed);
    // A novice misses, edges and is bowled, which an expert seldom is.
    duel.ben.Do({"autoplay novice"});
    for (int match = 0; match < (IsLongRun() ? (isInRealTime ? 2 : 5) : 1); ++match) duel.PlayMatch();
}

INSTANTIATE_TEST_SUITE_P(TwoPlayers, SlowLine, ::testing::Range(0, IsLongRun() ? 24 : 1));

}  // namespace
}  // namespace brix

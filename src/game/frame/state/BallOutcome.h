#pragma once

namespace brix {

/// The outcome of a ball is the number of runs scored from it, or `kOutcomeWicket`.
inline constexpr int kOutcomeDot = 0;
inline constexpr int kOutcomeFour = 4;
inline constexpr int kOutcomeSix = 6;
inline constexpr int kOutcomeWicket = 10;

}  // namespace brix

#pragma once

#include <string>

#include "game/frame/state/BallOutcome.h"

namespace brix {

/// A ball as a scorer writes it: its runs, "W" for a wicket, and nothing for one that was not bowled.
inline std::string OutcomeText(int outcome) {
    if (outcome < 0) return {};
    return outcome == kOutcomeWicket ? "W" : std::to_string(outcome);
}

}  // namespace brix

#pragma once

#include <functional>
#include <string>

#include "engine/core/Json.h"
#include "playtest/Playtest.h"

namespace brix {

/// Runs the game in a process of its own, which is then killed: as with a real restart, nothing but the data folder
/// reaches the next run. It must come before the test's own process has started a game.
///
/// `play` returns, or calls `kill` at any moment. The result is the answer to `state` at that moment; `options` is left
/// with the wall clock where it stood. A failed command or an engine error is thrown.
Json PlayEarlierRun(PlaytestOptions& options,
                    const std::function<void(Playtest& game, const std::function<void()>& kill)>& play);

}  // namespace brix

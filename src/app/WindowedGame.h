#pragma once

#include "app/Session.h"

namespace brix {

/// Runs the game in a window, with sound, until the player closes it. Throws, with one line for the player, when the
/// machine or the installation cannot start it; returns false when it had to stop for a fault that the engine has
/// reported.
bool RunWindowedGame(const SessionOptions& options);

}  // namespace brix

#pragma once

#include <string>

namespace brix::platform {

/// Tells the player, in a box of the desktop's own that needs no window of the game, why the game has to stop, and
/// returns when they close it. Where nobody could see it, with no display or on the off-screen and dummy drivers that
/// playtest and the tests use, it shows nothing and returns at once.
void ShowErrorBox(const std::string& title, const std::string& message);

}  // namespace brix::platform

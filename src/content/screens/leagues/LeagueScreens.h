#pragma once

namespace brix {

/// The full board, the top ten and the season popups.
void RegisterLeagueScreens();

}  // namespace brix

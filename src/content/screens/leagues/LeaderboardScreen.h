#pragma once

#include "content/theme/Place.h"

namespace brix {

class GameObject;

// Where its pieces lie on the canvas, also for the tutorial that points at them.
inline constexpr ui::Place kLeagueTabsPlace = ui::Top(265, 12, 1380, 258);
inline constexpr ui::Place kStandingsPlace{{0.5F, 0}, {0.5F, 1}, {265, -122}, {1310, -324}};

/// The season on the left; the league tabs and the list on the right.
void BuildLeaderboardScreen(GameObject& root);

}  // namespace brix

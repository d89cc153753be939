#pragma once

namespace brix {

class GameObject;

inline constexpr char kLeaderboardScreenName[] = "LeaderBoard";

/// The season on the left; the league tabs and the list on the right.
void BuildLeaderboardScreen(GameObject& root);

}  // namespace brix

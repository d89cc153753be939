#pragma once

#include "content/theme/Basics.h"

namespace brix {

class LeaderboardUi;

inline constexpr char kMiniLeaderboardName[] = "MiniLeaderboard";
inline constexpr Vector2 kMiniLeaderboardSize{560, 720};

/// The dashboard's small board, with its buttons to the full board and the top ten. A match's trophies fly in from
/// `playButton`. Its rows share out whatever height `place` gives it.
LeaderboardUi& AddMiniLeaderboard(ui::Node parent, ui::Place place, ui::Node playButton);

}  // namespace brix

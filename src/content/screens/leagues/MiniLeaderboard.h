#pragma once

#include "content/theme/Basics.h"

namespace brix {

class LeaderboardUi;

/// The dashboard's small board, with its buttons to the full board and the top ten. A match's trophies fly in from
/// `playButton`. Its rows share out the height of `place`, which must be a fixed one.
LeaderboardUi& AddMiniLeaderboard(ui::Node parent, ui::Place place, ui::Node playButton);

}  // namespace brix

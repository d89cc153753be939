#pragma once

#include "content/theme/Basics.h"

namespace brix {

class LeaderboardRewardPopUp;

void RegisterSeasonPopups();
/// What a league's gift holds; it covers `parent` and starts hidden.
LeaderboardRewardPopUp& AddLeagueRewardPopup(ui::Node parent);

}  // namespace brix

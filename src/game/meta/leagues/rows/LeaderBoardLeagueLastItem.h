#pragma once

#include "game/meta/leagues/rows/LeagueTab.h"

namespace brix {

/// The tile after the leagues. It has no board: a tap shows the reward of the league before it.
class LeaderBoardLeagueLastItem : public LeagueTab {
public:
    void OnClickRewardButton();

private:
    void OnEnable() override;
};

}  // namespace brix

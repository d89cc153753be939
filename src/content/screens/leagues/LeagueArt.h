#pragma once

#include "game/meta/leagues/SeasonAssets.h"
#include "game/meta/leagues/rows/LeaderBoardSprites.h"

/// Which picture stands for which season, league, rank and reward. Leagues count from 0.
namespace brix::LeagueArt {

Sprite Badge(int league);
Sprite Chest(int league);
LBRankSpriteHolder Medals();
SeasonSpriteCollection SeasonCreatives();
SeasonPromotionalRewardCollection PromotionalRewards();
LeagueRewardHolder LeagueRewards();

}  // namespace brix::LeagueArt

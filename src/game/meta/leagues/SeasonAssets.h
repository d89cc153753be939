#pragma once

#include <vector>

#include "engine/assets/AssetTypes.h"

// The pictures of seasons and rewards. A look-up never fails: what is missing falls back on another entry.
namespace brix {

struct SeasonSpriteData {
    int Id = 0;  ///< The season's.
    Sprite LeaderboardCreativeImage;
    Sprite LeaderboardCreativeJerseyImage;
    Sprite SeasonPopupPanelImage;
};

struct SeasonSpriteCollection {
    SeasonSpriteData defaultCreative;
    std::vector<SeasonSpriteData> seasonCreativeDataCollection;

    const SeasonSpriteData& GetSeasonDataById(int id) const;
    const SeasonSpriteData& GetDefaultCreative() const { return defaultCreative; }
};

struct LeaguePromotionalReward {
    int LeagueNumber = 0;  ///< The reward's id, which is a jersey's.
    Sprite LeaguePromotionalRewardSprite;
};

/// The rewards of one season.
struct SeasonPromotionalRewards {
    std::vector<LeaguePromotionalReward> leaguePromotionalRewardList;

    /// Falls back on the first reward.
    LeaguePromotionalReward GetLeaguePromotionDataById(int id) const;
};

struct SeasonPromotionalRewardCollection {
    std::vector<SeasonPromotionalRewards> seasonPromotionalRewardCollection;  ///< By season id.

    /// Falls back on the last season's.
    SeasonPromotionalRewards GetLeaguePromotionalReward(int seasonId) const;
};

struct RewardDataHolder {
    int leagueRank = 0;
    Sprite leagueReward;
};

struct LeagueRewardHolder {
    std::vector<RewardDataHolder> rewardDataHolders;  ///< By league.

    Sprite GetLeagueReward(int index) const { return Nearest(index).leagueReward; }
    int GetLeagueRank(int index) const { return Nearest(index).leagueRank; }

private:
    RewardDataHolder Nearest(int index) const;
};

struct SeasonSpriteHolder {
    std::vector<Sprite> seasons;

    int GetSeasonSpriteSize() const { return static_cast<int>(seasons.size()); }
};

}  // namespace brix

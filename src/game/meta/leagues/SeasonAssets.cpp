#include "game/meta/leagues/SeasonAssets.h"

#include <fmt/core.h>

#include <algorithm>

#include "game/frame/util/HalvaneUtils.h"

namespace brix {
namespace {

void LogFallback(std::string_view what, int id) {
    HalvaneUtils::LogError(fmt::format("{} {} is null sending default", what, id));
}

}  // namespace

// The reference points into this collection, so it must not outlive the collection or a change to
// its list.
const SeasonSpriteData& SeasonSpriteCollection::GetSeasonDataById(int id) const {
    const auto found = std::ranges::find(seasonCreativeDataCollection, id, &SeasonSpriteData::Id);
    if (found != seasonCreativeDataCollection.end()) return *found;
    LogFallback("Season Creative Data at id", id);
    return defaultCreative;
}

LeaguePromotionalReward SeasonPromotionalRewards::GetLeaguePromotionDataById(int id) const {
    const auto& rewards = leaguePromotionalRewardList;
    const auto found = std::ranges::find(rewards, id, &LeaguePromotionalReward::LeagueNumber);
    if (found != rewards.end()) return *found;
    LogFallback("leaguePromotionalRewardList", id);
    return rewards.empty() ? LeaguePromotionalReward{} : rewards.front();
}

SeasonPromotionalRewards SeasonPromotionalRewardCollection::GetLeaguePromotionalReward(int seasonId) const {
    const auto& seasons = seasonPromotionalRewardCollection;
    if (seasonId >= 0 && seasonId < std::ssize(seasons)) return seasons[seasonId];
    LogFallback("SeasonLeaguePromotionalRewardCollection", seasonId);
    return seasons.empty() ? SeasonPromotionalRewards{} : seasons.back();
}

// With three entries, index -1 gives the first and 7 the third; an empty list gives a blank entry.
RewardDataHolder LeagueRewardHolder::Nearest(int index) const {
    if (rewardDataHolders.empty()) return {};
    return rewardDataHolders[std::clamp(index, 0, static_cast<int>(rewardDataHolders.size()) - 1)];
}

}  // namespace brix

/*
 * Turns season, league and jersey numbers into sprite keys and fills the collections that the
 * league screens read. Numbers count from 0 in the code, while the banner, badge, chest and medal
 * keys count from 1.
 */
#include "content/screens/leagues/LeagueArt.h"

#include <fmt/core.h>

#include "game/backend/model/SeasonInfo.h"
#include "game/frame/state/GlobalVariables.h"

namespace brix::LeagueArt {
namespace {

constexpr int kBanners = 4;
/// Later seasons repeat the jerseys of the last of these.
constexpr int kSeasons = 5;
constexpr int kJerseysPerSeason = 5;

Sprite Jersey(int id) {
    return {fmt::format("jerseys/jersey_{}", id)};
}

// Banners repeat after kBanners seasons, but the jersey id keeps rising: season 0 gives banner_1
// and jersey_5, season 4 gives banner_1 again and jersey_25.
SeasonSpriteData CreativeOf(int season) {
    const Sprite banner{fmt::format("season/banner_{}", season % kBanners + 1)};
    const int topTenJersey = (season + 1) * kJerseysPerSeason;
    return {season, banner, Jersey(topTenJersey), banner};
}

}  // namespace

Sprite Badge(int league) {
    return {fmt::format("league/badge_{}", league + 1)};
}

Sprite Chest(int league) {
    return {fmt::format("league/reward_{}", league + 1)};
}

LBRankSpriteHolder Medals() {
    return {{{"league/medal_1"}, {"league/medal_2"}, {"league/medal_3"}}};
}

SeasonSpriteCollection SeasonCreatives() {
    // The default is the same creative as the last entry of the list.
    SeasonSpriteCollection creatives{.defaultCreative = CreativeOf(kSeasons - 1)};
    for (int season = 0; season < kSeasons; ++season) {
        creatives.seasonCreativeDataCollection.push_back(CreativeOf(season));
    }
    return creatives;
}

SeasonPromotionalRewardCollection PromotionalRewards() {
    // Every season lists every jersey: one who stays away is told of a reward seasons after it was won.
    SeasonPromotionalRewards jerseys;
    // Ids must run from 0 without a hole, because the first one that belongs to no season ends the
    // list.
    for (int id = 0; GlobalVariables::GetSeasonFromJerseyId(id) >= 0; ++id) {
        jerseys.leaguePromotionalRewardList.push_back({id, Jersey(id)});
    }
    return {std::vector(kSeasons, jerseys)};
}

LeagueRewardHolder LeagueRewards() {
    LeagueRewardHolder rewards;
    for (int league = 0; league < SeasonInfo::kWeeksPerSeason; ++league) {
        // Keyed from 1, like the tabs' leagueKey, so league 0 is stored under 1.
        rewards.rewardDataHolders.push_back({league + 1, Chest(league)});
    }
    return rewards;
}

}  // namespace brix::LeagueArt

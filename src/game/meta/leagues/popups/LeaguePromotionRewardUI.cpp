/*
 * Works out which kind of reward the player has won, and words the header, the analytics record
 * and the picture to match. A place in the top ten comes first, then taking part in a season, then
 * a promotion. Closing refreshes the dashboard's season info if there is a dashboard.
 */
#include "game/meta/leagues/popups/LeaguePromotionRewardUI.h"

#include <fmt/core.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frame/util/StringExtensions.h"
#include "game/meta/dashboard/DashboardUi.h"
#include "game/services/analytics/AllAnalyticsManager.h"

namespace brix {

void LeaguePromotionRewardUI::OnEnable() {
    const int top10RewardId = StringExtensions::ToInt(Reward().top10RewardId);
    // Zero is a valid id, so only a negative one means that there is no top ten reward.
    const int index = top10RewardId >= 0 ? top10RewardId : StringExtensions::ToInt(Reward().promotionRewardId);
    const int league = Reward().promotedLeague;
    const bool isForPastSeason = top10RewardId >= 0 || league == 0;
    // Promotions happen within the running season; the other rewards belong to the one last
    // played, whose jerseys may differ.
    const int seasonId = isForPastSeason ? Season().lastTimePlayedSeasonId : Season().currentSeasonId;

    if (top10RewardId >= 0) {
        headertext->text = fmt::format("Season {} Reward", seasonId + 1);
        AllAnalyticsManager::RecordSeasonTop10Reward(index, seasonId + 1);
    } else if (league == 0) {
        headertext->text = "Concession Season Reward";
        AllAnalyticsManager::RecordSeasonParticipationReward(1, index, seasonId + 1);
    } else if (const std::string name = LeagueName(league); !name.empty()) {
        // The league counts from 0, so 2 reads "League 3 Promotion Reward". An unknown league
        // leaves the header alone and records nothing.
        headertext->text = name + " Promotion Reward";
        AllAnalyticsManager::RecordLeagueUpReward(Season().currentWeek, league + 1, index, seasonId + 1);
    }
    leagueImageHolder->sprite = seasonPromotionalRewardCollection.GetLeaguePromotionalReward(seasonId)
                                    .GetLeaguePromotionDataById(index)
                                    .LeaguePromotionalRewardSprite;
}

void LeaguePromotionRewardUI::OnClosed() {
    if (DashboardUi::Instance) DashboardUi::Instance->SeasonInfoUpdate();
}

}  // namespace brix

/*
 * Announces the league of the current week, records that it was shown and later closed, and ends
 * the popup chain.
 */
#include "game/meta/leagues/popups/NewLeagueStarted.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/services/analytics/AllAnalyticsManager.h"

namespace brix {

void NewLeagueStarted::OnEnable() {
    const int week = Season().currentWeek;
    // Week and season count from 0 but are reported from 1.
    AllAnalyticsManager::RecordLeagueStartPopup(week + 1, Season().currentSeasonId + 1, "trigger");
    if (const std::string name = LeagueName(week); !name.empty()) headertext->text = name + " Started";
    // A week beyond the list shows the last reward.
    leagueImageHolder->sprite = leagueRewardHolder.GetLeagueReward(week);
}

void NewLeagueStarted::OnClosed() {
    AllAnalyticsManager::RecordLeagueStartPopup(Season().currentWeek + 1, Season().currentSeasonId + 1, "click");
    EndChain();
}

}  // namespace brix

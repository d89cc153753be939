/*
 * Announces the current season with its own artwork and a countdown to its end, and records both
 * showing and closing. Closing leads on to the new league or ends the chain.
 */
#include "game/meta/leagues/popups/NewSeasonStarted.h"

#include <fmt/core.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/meta/leagues/Countdown.h"
#include "game/meta/leagues/SeasonClock.h"
#include "game/services/analytics/AllAnalyticsManager.h"

namespace brix {

void NewSeasonStarted::OnEnable() {
    const int id = Season().currentSeasonId;
    seasonCreativePanelImg->sprite = seasonSpriteCollection.GetSeasonDataById(id).SeasonPopupPanelImage;
    headertext->text = fmt::format("Season {} Started", id + 1);
    AllAnalyticsManager::RecordSeasonStartPopup(id + 1, "trigger");
}

void NewSeasonStarted::OnStart() {
    timerText->StartTimer(SeasonClock::TimeLeftInSeason(), "Ends in ", "");
}

void NewSeasonStarted::OnClosed() {
    AllAnalyticsManager::RecordSeasonStartPopup(Season().currentSeasonId + 1, "click");
    // During the cool-down no league is running, and in an unchanged week there is no new one to
    // announce.
    if (!Season().isSeasonCooldownTimeEnabled && HasWeekChanged()) {
        Open(Screen::NewLeagueStarted);
    } else {
        EndChain();
    }
}

}  // namespace brix

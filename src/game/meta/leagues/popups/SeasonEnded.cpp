/*
 * Shows the artwork and number of the season last played, which need not be the one before the
 * current season, and records showing and closing.
 */
#include "game/meta/leagues/popups/SeasonEnded.h"

#include <fmt/core.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/services/analytics/AllAnalyticsManager.h"

namespace brix {

void SeasonEnded::OnEnable() {
    const int id = Season().lastTimePlayedSeasonId;
    seasonCreativePanelImg->sprite = seasonSpriteCollection.GetSeasonDataById(id).SeasonPopupPanelImage;
    headertext->text = fmt::format("End of Season {} ", id + 1);
    AllAnalyticsManager::RecordSeasonEndPopup(id + 1, "trigger");
}

void SeasonEnded::OnClosed() {
    // While the cool-down lasts there is no new season to announce, so no further popup opens.
    if (!Season().isSeasonCooldownTimeEnabled) Open(Screen::NewSeasonStarted);
    AllAnalyticsManager::RecordSeasonEndPopup(Season().lastTimePlayedSeasonId + 1, "close");
}

}  // namespace brix

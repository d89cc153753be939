/*
 * Opens on a loader while the timer and season heading are filled in, then shows the top rows from
 * the cache, fetching them first if there are none. Both ways lead to the same routine, which
 * keeps the loader up for a further second and then swaps it for either the rows or the empty
 * notice.
 */
#include "game/meta/leagues/LeaderboardTop10.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/async/Waits.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/backend/model/HalvServerDataCache.h"
#include "game/frame/screens/ScreenManager.h"
#include "game/frame/util/StringExtensions.h"
#include "game/meta/leagues/BoardRequest.h"
#include "game/meta/leagues/Countdown.h"
#include "game/meta/leagues/SeasonClock.h"
#include "game/meta/leagues/rows/LeaderboardItem.h"

namespace brix {
namespace {

constexpr float kLoaderSeconds = 1;

const std::vector<LeaderboardRow>& CachedRows() {
    return HalvServerDataCache::Insatnce->leaderBoardDataContainer.GetTop10Leaderboard().TopRanks;
}

}  // namespace

void LeaderboardTop10::OnEnable() {
    content->SetActive(false);
    loader->SetActive(true);

    const SeasonInfo& season = HalvServerDataCache::Insatnce->seasonInfo;
    currentLeagueTimer->StartTimer(SeasonClock::TimeUntilNextSeason(), "", "Starts In ");
    seasonCreativeImg->sprite =
        seasonSpriteCollection.GetSeasonDataById(season.currentSeasonId + 1).LeaderboardCreativeImage;
    // Until a season has finished, the backend sends the leaders of the first one.
    const int nextSeasonNumber = std::max(season.currentSeasonId + (season.isSeasonCooldownTimeEnabled ? 1 : 0), 1);
    // Despite its name, the number is that of the last finished season. Id 3 gives 3 while that
    // season runs and 4 during the cooldown after it; id 0 is raised to 1.
    seassonText->text = fmt::format("Top 10 Player of Season {}", nextSeasonNumber);

    const Action<> show{this, [this] { StartRoutine(ShowCachedBoard()); }};
    // Any cached rows are used without a request, whatever their age.
    if (CachedRows().empty()) {
        BoardRequest::FetchTop10(show);
    } else {
        show();
    }
}

void LeaderboardTop10::OnClose() {
    ScreenManager::Instance->CloseScreenOf(*gameObject);
}

Routine LeaderboardTop10::ShowCachedBoard() {
    co_await Seconds(kLoaderSeconds);
    // Taken after the wait, so that the reference into the cache is not held while the routine is
    // suspended.
    const std::vector<LeaderboardRow>& rows = CachedRows();
    // Stops at the shorter of the two lists, so neither extra rows nor extra slots are indexed out
    // of range.
    for (std::size_t i = 0; i < std::min(rows.size(), leaderboardItems.size()); ++i) {
        const Sprite medal = lBRankSpriteHolder.MedalOf(StringExtensions::ToInt(rows[i].Rank));
        leaderboardItems[i]->UpdateDataOnTop10(rows[i], medal, true);
        leaderboardItems[i]->gameObject->SetActive(true);
    }
    loader->SetActive(false);
    emptyNotice->SetActive(rows.empty());
    content->SetActive(!rows.empty());
}

}  // namespace brix

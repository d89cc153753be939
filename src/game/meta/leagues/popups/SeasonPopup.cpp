/*
 * Holds what the season popups share: closing once, reading the cached season and reward data,
 * naming leagues and opening the next screen. CloseButton removes the popup and then lets the
 * subclass decide in OnClosed how the chain goes on.
 */
#include "game/meta/leagues/popups/SeasonPopup.h"

#include <utility>

#include "game/backend/model/HalvServerDataCache.h"
#include "game/frame/screens/ScreenManager.h"
#include "game/meta/dashboard/DashboardUi.h"

namespace brix {

void SeasonPopup::CloseButton() {
    // A second tap would otherwise open the next popup twice and record the closing again.
    if (std::exchange(isClosed, true)) return;
    ScreenManager::Instance->CloseScreenOf(*gameObject);
    OnClosed();
}

const SeasonInfo& SeasonPopup::Season() {
    return HalvServerDataCache::Insatnce->seasonInfo;
}

const LeaguePromotionRewardInfo& SeasonPopup::Reward() {
    return HalvServerDataCache::Insatnce->leaguePromotionRewardInfo;
}

std::string SeasonPopup::LeagueName(int league) {
    constexpr int kLast = static_cast<int>(LeaderboardLeague::BrightfieldLeague);
    if (league < 0 || league > kLast) return {};
    // The last league goes by its own name; the others are numbered from 1, so 0 is "League 1".
    return league == kLast ? "Brightfield League" : "League " + std::to_string(league + 1);
}

bool SeasonPopup::HasWeekChanged() {
    return Season().currentWeek != Season().lastTimePlayedWeekId;
}

void SeasonPopup::Open(Screen next) {
    ScreenManager::Instance->ChangeScreen(next, ScreenType::Additive, false);
}

void SeasonPopup::EndChain() {
    if (DashboardUi::Instance) DashboardUi::Instance->CheckMvpOnboarding();
}

}  // namespace brix

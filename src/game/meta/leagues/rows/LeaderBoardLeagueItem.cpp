/*
 * Draws a league's tab as past, running or locked by comparing its key with the running week, and
 * reports taps as events that carry the key. The state is worked out when the tab is enabled, so a
 * change of week shows only after it is enabled again. Selection is drawn separately by
 * HandleHighLight.
 */
#include "game/meta/leagues/rows/LeaderBoardLeagueItem.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/backend/model/HalvServerDataCache.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/meta/leagues/Countdown.h"
#include "game/meta/leagues/SeasonClock.h"

namespace brix {
namespace {

constexpr Vector3 kSelectedScale{1.25F, 1.25F, 1};

// Keys count from 1 and weeks from 0: week 2 gives key 3, and a negative week counts as the first.
int RunningLeagueKey() {
    return std::max(HalvServerDataCache::Insatnce->seasonInfo.currentWeek, 0) + 1;
}

}  // namespace

void LeaderBoardLeagueItem::OnEnable() {
    const bool isRunning = leagueKey == RunningLeagueKey();
    const bool isLocked = leagueKey > RunningLeagueKey();
    lockIconText->text = isLocked ? "Locked" : "Live";
    lockIcon->SetActive(isRunning);
    lockedOverlay->SetActive(isLocked);
    // Past leagues stay open to taps; only those still to come are blocked.
    objectButton->interactable = !isLocked;
    UpdateLeagueUI(!isLocked, leagueKey - 1);

    UpdateCurrentLeagueTimer(isRunning);
    Listen(this, objectButton->onClick, &LeaderBoardLeagueItem::OnClickThisObject);
}

void LeaderBoardLeagueItem::UpdateCurrentLeagueTimer(bool isRunning) {
    currentLeagueTimer->gameObject->SetActive(isRunning);
    // The countdown runs to the end of the week, since each league lasts one.
    if (isRunning) currentLeagueTimer->StartTimer(SeasonClock::TimeLeftInWeek(), "", "Ends In ", '(', ')');
}

void LeaderBoardLeagueItem::OnClickThisObject() {
    HalvEventHandler::TriggerEvent(EventID::EVENT_LB_LEAGUE_ITEM, leagueKey);
}

void LeaderBoardLeagueItem::OnClickRewardButton() {
    HalvEventHandler::TriggerEvent(EventID::EVENT_LB_REWARD_CLICK, leagueKey);
}

// Three separate marks: the highlighter shows the player's league, the scale the selected tab and
// the profile the running league.
void LeaderBoardLeagueItem::HandleHighLight(bool selected) {
    highlighter->SetActive(IsCurrent());
    gameObject->SetLocalScale(selected ? kSelectedScale : Vector3::One());
    profile->SetActive(leagueKey == RunningLeagueKey());
}

bool LeaderBoardLeagueItem::IsCurrent() const {
    return leaderboard == HalvServerDataCache::Insatnce->leaderBoardDataContainer.myLeaderboardLeague;
}

}  // namespace brix

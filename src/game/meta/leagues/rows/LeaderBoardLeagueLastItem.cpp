/*
 * Sets up the closing tile of the league row, where a tap on the tile or on its gift raises the
 * same reward event.
 */
#include "game/meta/leagues/rows/LeaderBoardLeagueLastItem.h"

#include "engine/ui/Button.h"
#include "game/frame/events/HalvEventHandler.h"

namespace brix {
namespace {

constexpr int kLastActiveKey = 3;

}  // namespace

void LeaderBoardLeagueLastItem::OnEnable() {
    objectButton->interactable = true;
    UpdateLeagueUI(leagueKey <= kLastActiveKey, leagueKey);
    Listen(this, objectButton->onClick, &LeaderBoardLeagueLastItem::OnClickRewardButton);
    Listen(this, rewardButton->onClick, &LeaderBoardLeagueLastItem::OnClickRewardButton);
}

void LeaderBoardLeagueLastItem::OnClickRewardButton() {
    // This tile's key is one past the league whose reward it shows, so key 5 asks for league 4.
    HalvEventHandler::TriggerEvent(EventID::EVENT_LB_REWARD_CLICK, leagueKey - 1);
}

}  // namespace brix

/*
 * Dresses a league tab as open or locked: one flag picks the tile, the gift's background and its
 * picture, and also decides whether the reward button reacts.
 */
#include "game/meta/leagues/rows/LeagueTab.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace brix {

void LeagueTab::UpdateLeagueUI(bool active, int giftIndex) {
    const LeaderBoardLeagueSpriteHolder& looks = leaderBoardLeagueSpriteHolder;
    const GiftSpriteHolder& gifts = looks.GetActiveSprite(giftIndex);
    leagueBg->box = active ? looks.activeLeague : looks.inactiveLeague;
    giftBg->box = active ? looks.activeGiftBg : looks.inactiveGiftBg;
    gift->sprite = active ? gifts.activeGift : gifts.inactiveGift;
    rewardButton->interactable = active;
}

}  // namespace brix

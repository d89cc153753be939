#pragma once

#include "engine/scene/Component.h"
#include "game/meta/leagues/rows/LeaderBoardSprites.h"

namespace brix {

class Button;
class Image;

/// What the tabs of the full board share: a tile with a gift on it, which looks open or locked.
class LeagueTab : public Component {
public:
    Ref<Image> leagueBg;
    Ref<Image> giftBg;
    Ref<Image> gift;
    Ref<Button> rewardButton;
    Ref<Button> objectButton;
    LeaderBoardLeagueSpriteHolder leaderBoardLeagueSpriteHolder;
    /// The league's number, from 1.
    int leagueKey = 1;

protected:
    /// The gift can be opened only on an active tab.
    void UpdateLeagueUI(bool active, int giftIndex);
};

}  // namespace brix

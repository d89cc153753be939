#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/meta/leagues/SeasonAssets.h"
#include "game/meta/leagues/rows/LeaderBoardSprites.h"

namespace brix {

class Countdown;
class Image;
class LeaderboardItem;
class Text;

/// The ten best players of the last finished season, fetched once in a run, and the wait for the next season.
class LeaderboardTop10 : public Component {
public:
    Ref<Text> seassonText;
    Ref<Countdown> currentLeagueTimer;
    /// Hidden until they get a row.
    std::vector<Ref<LeaderboardItem>> leaderboardItems;
    LBRankSpriteHolder lBRankSpriteHolder;
    Ref<GameObject> content;
    Ref<GameObject> loader;
    /// Shown in place of a board without rows.
    Ref<GameObject> emptyNotice;
    Ref<Image> seasonCreativeImg;
    SeasonSpriteCollection seasonSpriteCollection;

    void OnClose();

private:
    void OnEnable() override;

    Routine ShowCachedBoard();
};

}  // namespace brix

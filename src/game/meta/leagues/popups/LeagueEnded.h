#pragma once

#include "game/meta/leagues/SeasonAssets.h"
#include "game/meta/leagues/popups/SeasonPopup.h"

namespace brix {

class Image;

/// Says that last week's league is over.
class LeagueEnded : public SeasonPopup {
public:
    Ref<Image> rewardImage;
    LeagueRewardHolder leagueRewardHolder;

private:
    void OnEnable() override;
    void OnClosed() override;
};

}  // namespace brix

#pragma once

#include "game/meta/leagues/SeasonAssets.h"
#include "game/meta/leagues/popups/SeasonPopup.h"

namespace brix {

class Image;

/// Announces this week's league and its reward.
class NewLeagueStarted : public SeasonPopup {
public:
    Ref<Image> leagueImageHolder;
    LeagueRewardHolder leagueRewardHolder;

private:
    void OnEnable() override;
    void OnClosed() override;
};

}  // namespace brix

#pragma once

#include "game/meta/leagues/SeasonAssets.h"
#include "game/meta/leagues/popups/SeasonPopup.h"

namespace brix {

class Image;

/// Presents the jersey won by a promotion, by a place in the top ten or by taking part in a season.
class LeaguePromotionRewardUI : public SeasonPopup {
public:
    Ref<Image> leagueImageHolder;
    SeasonPromotionalRewardCollection seasonPromotionalRewardCollection;

private:
    void OnEnable() override;
    void OnClosed() override;
};

}  // namespace brix

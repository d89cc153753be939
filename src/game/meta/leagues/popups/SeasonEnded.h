#pragma once

#include "game/meta/leagues/SeasonAssets.h"
#include "game/meta/leagues/popups/SeasonPopup.h"

namespace brix {

class Image;

/// Says that the season in which the player last played is over.
class SeasonEnded : public SeasonPopup {
public:
    Ref<Image> seasonCreativePanelImg;
    SeasonSpriteCollection seasonSpriteCollection;

private:
    void OnEnable() override;
    void OnClosed() override;
};

}  // namespace brix

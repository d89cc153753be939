#pragma once

#include "game/meta/leagues/SeasonAssets.h"
#include "game/meta/leagues/popups/SeasonPopup.h"

namespace brix {

class Countdown;
class Image;

/// Announces the running season and how long it lasts.
class NewSeasonStarted : public SeasonPopup {
public:
    Ref<Countdown> timerText;
    Ref<Image> seasonCreativePanelImg;
    SeasonSpriteCollection seasonSpriteCollection;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnClosed() override;
};

}  // namespace brix

#pragma once

#include "game/meta/career/LevelDetailsPopup.h"

namespace brix {

class Button;
class Image;
class TutorialObjectivesUi;

/// The details of the level that teaches bowling. Until that level is won, Play is the only way out.
class BowlingTutorialMatchDetailsUI : public LevelDetailsPopup {
public:
    std::vector<Ref<TutorialObjectivesUi>> objectives;
    Ref<Button> closeButton;
    Ref<GameObject> handTapAnimation;
    Ref<Image> overlayImage;

private:
    void ShowLevel(int starCount) override;
};

}  // namespace brix

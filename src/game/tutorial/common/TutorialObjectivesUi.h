#pragma once

#include "engine/assets/AssetTypes.h"
#include "engine/scene/Component.h"

namespace brix {

class Image;

/// The tick beside one of a tutorial level's three objectives.
class TutorialObjectivesUi : public Component {
public:
    Ref<Image> tickHolder;
    Sprite completeTick;
    Sprite incompleteTick;

    int levelIndex = 0;
    int objectiveNumber = 0;
    bool WasObjectiveAchieved = false;

    /// Objectives count from 0, and each star stands for one.
    void Init(int level, int objective, int starCount);
};

}  // namespace brix

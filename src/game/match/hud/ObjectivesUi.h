#pragma once

#include "engine/assets/AssetTypes.h"
#include "engine/scene/Component.h"

namespace brix {

class Image;
class Text;

/// One of a career level's three objectives, ticked if its star has been won.
class ObjectivesUi final : public Component {
public:
    Ref<Image> tickHolder;
    Sprite completeTick;
    Sprite incompleteTick;
    Ref<Text> objText;

    /// Objectives count from 0.
    void Init(int level, int objective, int starCount);
    void UpdateDisplay();

private:
    int levelIndex = 0;
    int objectiveNumber = 0;
    bool WasObjectiveAchieved = false;
};

}  // namespace brix

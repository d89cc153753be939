#pragma once

#include <array>
#include <vector>

#include "engine/assets/AssetTypes.h"
#include "engine/scene/Component.h"

namespace brix {

class Image;
class Text;

/// One level's marker on the career map: won with its stars, next to play, or locked.
class LevelIconUi : public Component {
public:
    /// Takes the level's index and the marker's anchored position.
    using OnClick = Action<int, float, float>;

    void UpdateLevelIcon(int index, int starCount, OnClick onClick);
    void Clicked();

    Ref<Text> levelNumber;
    std::vector<Ref<Image>> stars;
    std::array<Sprite, 2> starsSprite;  ///< Won, not won.
    Ref<Image> centralIcon;
    Sprite lockedIcon;
    Sprite unlockedIcon;
    Sprite activeIcon;
    Ref<GameObject> activeGlow;
    Ref<GameObject> inActiveGlow;
    Ref<GameObject> playerPin;  ///< Stands on the level that is next.

private:
    void ShowStars(int starCount);

    int levelIndex = 0;
    OnClick onClickDelegate;
};

}  // namespace brix

#pragma once

#include <vector>

#include "engine/assets/AssetTypes.h"
#include "engine/scene/Component.h"

namespace brix {

class Image;
class Text;

/// Shows, over the full board, what a league's gift holds.
class LeaderboardRewardPopUp : public Component {
public:
    Ref<Text> headerText;
    Ref<Image> rewardsImage;
    /// By league.
    std::vector<Sprite> rewardSprites;
    Ref<GameObject> closeButton;

    /// `key` is the league's number, from 1.
    void UpdateUI(int key);
    void ClosePanel();
    /// Rewards are handed out by the backend, so this only closes.
    void CollectReward() { ClosePanel(); }
};

}  // namespace brix

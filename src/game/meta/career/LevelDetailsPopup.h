#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace brix {

class Text;

/// What the details of an ordinary level and of the bowling tutorial share: the rewards, the energy that Play costs,
/// and the way into the level's scene.
class LevelDetailsPopup : public Component {
public:
    void OnClickPlay();
    void CloseMatchDetails();
    static bool IsEnergyAvailableForPlay();

    std::vector<Ref<Text>> rewardsTexts;  ///< For one, two and three stars.
    Ref<GameObject> energyPanel;

protected:
    virtual void ShowLevel(int starCount) = 0;

    int levelIndex = 0;

private:
    void OnEnable() override;
    void OnDestroy() override;

    bool CostsEnergy() const;

    bool isAnyButtonClicked = false;
};

/// Starts the bowling tutorial's counters and loads its scene.
void LoadBowlingTutorial();

}  // namespace brix

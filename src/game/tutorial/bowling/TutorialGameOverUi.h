#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace brix {

class Text;
class TutorialObjectivesUi;

/// The bowling tutorial's result: always a win with three stars, and with their coins the first time.
class TutorialGameOverUi final : public Component {
public:
    static constexpr int starCount = 3;

    std::vector<Ref<TutorialObjectivesUi>> objectives;
    std::vector<Ref<GameObject>> stars;
    /// Shown, with the amount, only when coins are given.
    Ref<GameObject> reward;
    Ref<Text> rewardText;
    float waitBetweenStars = 0.8F;

    void OnClickContinueToMainMenu();
    void OnClickRetry();

private:
    void OnEnable() override;

    Routine ShowStars();
    void SaveResult();

    bool isLeaving = false;
};

}  // namespace brix

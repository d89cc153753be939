#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace brix {

class ObjectivesUi;
class Text;

/// The break between two overs of a career match: how the chase stands, and what the level's stars ask for.
class OverchangePauseUi final : public Component {
public:
    std::vector<Ref<ObjectivesUi>> objectives;
    std::vector<Ref<Text>> rewardsTexts;
    Ref<Text> oversCompleted;
    Ref<Text> target;
    Ref<Text> currentScore;
    Ref<Text> matchObjective;

    void OnClickContinue();

private:
    void OnEnable() override;
    void SetDataForUi();
};

}  // namespace brix

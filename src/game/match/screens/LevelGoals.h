#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace brix {

class ObjectivesUi;
class Text;

/// Fills in the selected level's three objectives and the coins that each star pays.
void ShowLevelGoals(const std::vector<Ref<ObjectivesUi>>& objectives, const std::vector<Ref<Text>>& rewardsTexts,
                    int starCount);

}  // namespace brix

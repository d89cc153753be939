/*
 * Fills one objective and one reward label per star for the selected level. Both lists need at
 * least kMaxStars entries, because at() throws on a shorter one.
 */
#include "game/match/screens/LevelGoals.h"

#include "engine/ui/Text.h"
#include "game/backend/progress/PlayerDataManager2.h"
#include "game/match/hud/ObjectivesUi.h"

namespace brix {

void ShowLevelGoals(const std::vector<Ref<ObjectivesUi>>& objectives, const std::vector<Ref<Text>>& rewardsTexts,
                    int starCount) {
    const int level = GlobalVariables::CurrentSelectedLevelIndex;
    const auto rewards = PlayerDataManager2::Instance()->GetLevelRewardData(level);
    for (int number = 0; number < LevelStats::kMaxStars; ++number) {
        objectives.at(number)->Init(level, number, starCount);
        // Slots count from 0 but rewards from one star, so slot 0 shows the coins for 1 star.
        rewardsTexts.at(number)->text = std::to_string(rewards.GetRewardTokens(number + 1));
    }
}

}  // namespace brix

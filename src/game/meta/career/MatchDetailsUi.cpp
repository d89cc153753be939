/*
 * Fills the popup's texts from the definition of the level at the inherited levelIndex, then hands
 * each objective row that index, its own row number and the star count.
 */
#include "game/meta/career/MatchDetailsUi.h"

#include <fmt/core.h>

#include "engine/ui/Text.h"
#include "game/backend/progress/PlayerDataManager2.h"
#include "game/frame/state/HalvaneConfig.h"
#include "game/match/hud/ObjectivesUi.h"

namespace brix {

std::string MatchDetailsUi::GetMatchTypeInString(MatchCategory category) {
    switch (category) {
        case MatchCategory::T20: return "T20";
        case MatchCategory::TEST: return "Test";
        // A category without a case of its own reads as ODI.
        default: return "ODI";
    }
}

void MatchDetailsUi::ShowLevel(int starCount) {
    const LevelDef& level = PlayerDataManager2::Instance()->GetLevelData(levelIndex);
    matchName->text =
        fmt::format("Level {} - {} Series, {}", level.levelNumber, GetMatchTypeInString(level.matchCategory), "INDIA");
    oversCompleted->text = fmt::format("{}({})", level.oversComplete, level.maxOvers);
    target->text = std::to_string(level.star1_matchObjectiveValue);
    currentScore->text = fmt::format("{}/{}", level.currentScore, level.wicketsLost);
    // The first star's target doubles as the chase. With a target of 120, a score of 90 and 15 of
    // 20 overs gone, it asks for 30 runs from five overs' worth of balls.
    matchObjective->text =
        fmt::format("YOU REQUIRE <color=#FFDA19>{} RUNS </color> FROM <color=#FFDA19>{} BALLS  </color>",
                    level.star1_matchObjectiveValue - level.currentScore,
                    (level.maxOvers - level.oversComplete) * HalvaneConfig::MAX_BALLS_PER_OVER);
    for (int row = 0; row < std::ssize(objectives); ++row) objectives[row]->Init(levelIndex, row, starCount);
}

}  // namespace brix

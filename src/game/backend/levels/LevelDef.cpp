/*
 * Implements the career level's operations: replacing its scenario while its progress stays,
 * counting stars and looking up objectives by number.
 */
#include "game/backend/levels/LevelDef.h"

#include <fmt/core.h>

#include <algorithm>
#include <tuple>

namespace brix {
namespace {

// Ties references to the scenario's fields, const ones for a const level, so that one tuple
// assignment copies them all. A field missing from this list is not updated by
// `UpdateLevelDefinition`; progress fields are left out for that reason.
auto Scenario(auto& level) {
    return std::tie(level.levelNumber, level.matchCategory, level.star1_matchObjective, level.star1_matchObjectiveValue,
                    level.star2_matchObjective, level.star2_matchObjectiveValue, level.star3_matchObjective,
                    level.star3_matchObjectiveValue, level.matchName, level.playerTeamKey, level.opponentTeamKey,
                    level.maxOvers, level.oversComplete, level.ballsComplete, level.currentScore, level.maxWickets,
                    level.wicketsLost, level.matchYear, level.matchDate, level.isMatchHomeGame, level.matchPreview);
}

}  // namespace

void LevelDef::UpdateLevelDefinition(const LevelDef& other) {
    Scenario(*this) = Scenario(other);
}

// Leaves the unlocked state, the achieved objectives and the star counts alone.
void LevelDef::ResetLevelProgress() {
    hasPlayedLevelBefore = false;
    levelPlayCount = 0;
    rewardClaimed = false;
}

void LevelDef::SetStarsAchievedInLevel() {
    // Set `achievedObjectives` first. With {true, false, true} this result is 2, while an earlier
    // best of 3 stays 3.
    starsAchieved_Temp = static_cast<int>(std::ranges::count(achievedObjectives, true));
    starsAchieved = std::max(starsAchieved, starsAchieved_Temp);
}

ObjectiveType LevelDef::GetMatchObjective(int number) const {
    return number == 1 ? star1_matchObjective : number == 2 ? star2_matchObjective : star3_matchObjective;
}

int LevelDef::GetMatchObjectiveValue(int number) const {
    return number == 1   ? star1_matchObjectiveValue
           : number == 2 ? star2_matchObjectiveValue
                         : star3_matchObjectiveValue;
}

std::string LevelDef::ToString() const {
    return fmt::format("[LevelMaker: levelNumber={}, matchName={}, playerTeamKey={}, opponentTeamKey={}]", levelNumber,
                       matchName, playerTeamKey, opponentTeamKey);
}

}  // namespace brix

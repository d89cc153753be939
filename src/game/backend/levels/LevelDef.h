#pragma once

#include <array>
#include <string>

namespace brix {

enum class MatchCategory { ODI = 0, T20 = 1, TEST = 2 };

/// Kinds of star objective that a level can name. Stars are judged by balls faced alone.
enum class ObjectiveType {
    RUN_TARGET = 0,
    RUN_RATE_TARGET,
    BOUNDARY_COUNT,
    SIX_COUNT,
    CONSECUTIVE_BOUNDARY_COUNT,
    CONSECUTIVE_SIX_COUNT,
    MAX_DOTS,
    WIN_WITH_WICKETS_LEFT,
    WIN_WITHOUT_BOUNDARY,
    WIN_ON_LAST_BALL,
    WIN_WITH_BALLS_LEFT,
    NO_LBWS,
    NO_HIT_WICKETS,
    SCORE_WITH_KESLO,
    SCORE_WITH_OTHERS,
    SCORE_AGAINST_SPINNERS,
    SCORE_AGAINST_PACERS,
    SCORE_OVER_X_IN_ANY_OVER,
    SCORE_OVER_X_IN_ANY_OVER_SPINNER,
    SCORE_OVER_X_IN_ANY_OVER_PACER,
    SCORE_WITH_LEFTIES,
    NO_BOUNDARY_ON_LEG,
    NO_BOUNDARY_ON_OFF,
    BOUNDARY_COUNT_WITH_OTHERS,
};

/// One career level: a chase that the player joins part-way through the innings. The stars that the player has won are
/// in LevelStats, not here.
struct LevelDef {
    int levelNumber = 0;
    MatchCategory matchCategory = MatchCategory::ODI;
    ObjectiveType star1_matchObjective = ObjectiveType::RUN_TARGET;
    int star1_matchObjectiveValue = 0;  ///< The target of the chase.
    ObjectiveType star2_matchObjective = ObjectiveType::WIN_WITH_BALLS_LEFT;
    int star2_matchObjectiveValue = 0;
    ObjectiveType star3_matchObjective = ObjectiveType::WIN_WITH_BALLS_LEFT;
    int star3_matchObjectiveValue = 0;
    std::string matchName;
    std::string playerTeamKey;
    std::string opponentTeamKey;
    int maxOvers = 0;
    int oversComplete = 0;
    int ballsComplete = 0;
    int currentScore = 0;
    int maxWickets = 0;
    int wicketsLost = 0;
    int matchYear = 0;
    std::string matchDate;
    bool isMatchHomeGame = false;
    std::string matchPreview;

    bool isUnlocked = false;
    bool hasPlayedLevelBefore = false;
    int levelPlayCount = 0;
    std::string successMsg;
    std::string failureMsg;
    std::array<bool, 3> achievedObjectives{};
    int starsAchieved = 0;
    int starsAchieved_Temp = 0;
    bool isRewardLevel = false;
    bool rewardClaimed = false;
    int difficulty = 0;

    /// Takes the other level's scenario and keeps this one's progress.
    void UpdateLevelDefinition(const LevelDef& other);
    void ResetLevelProgress();
    int GetStarsAchievedInLevel() const { return starsAchieved; }
    void SetStarsAchievedInLevel();
    void ResetObjectivesAchieved() { achievedObjectives = {}; }
    void UnlockLevel() { isUnlocked = true; }
    /// Objectives count from 1; any number but 1 and 2 means the third.
    ObjectiveType GetMatchObjective(int number) const;
    int GetMatchObjectiveValue(int number) const;
    std::string ToString() const;
};

}  // namespace brix

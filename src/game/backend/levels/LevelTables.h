#pragma once

#include <array>
#include <vector>

#include "game/backend/levels/LevelCompletionResouceStruct.h"
#include "game/backend/levels/LevelDef.h"

namespace brix {

/// The career levels, by level index.
struct LevelDataHolder {
    std::vector<LevelDef> levelData;
};

/// The rewards of the career levels, by level index.
struct LevelRewardDataHolder {
    std::vector<LevelCompletionResouceStruct> rewardData;
};

/// By level index: the target, then the most balls that a win may take for two stars and for three.
struct LevelObjectiveDataHolder {
    LevelObjectiveDataHolder();

    std::vector<std::array<int, 3>> objectiveData;
};

/// The length of an innings in a two-player match.
struct MultiplayerMatchData {
    int wickets = 0;
    int maxOvers = 0;
};

}  // namespace brix

#pragma once

namespace brix {

/// What winning one career level pays.
struct LevelCompletionResouceStruct {
    int levelNumber = 0;
    int tokens_1_Star = 0;
    int tokens_2_Star = 0;
    int tokens_3_Star = 0;
    int multiplayerCoinReward = 0;
    int energy = 0;

    /// The coins for a result of 1, 2 or 3 stars; nothing for any other count.
    int GetRewardTokens(int starCount) const {
        switch (starCount) {
            case 1: return tokens_1_Star;
            case 2: return tokens_2_Star;
            case 3: return tokens_3_Star;
            default: return 0;
        }
    }
};

}  // namespace brix

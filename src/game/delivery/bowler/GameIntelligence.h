#pragma once

#include "engine/scene/Component.h"

namespace brix {

/// Notes how long the player has been away, and offers a difficulty offset for one who races through the levels in a
/// sitting or is stuck on one.
class GameIntelligence : public Component {
public:
    static inline Ref<GameIntelligence> instance;

    /// The player was away long enough for a new sitting to begin.
    bool hasUserComeAfterResetDuration = false;

    void SetSessionStartLevel(int levelNumber);
    /// Counts an attempt at the level, and gives an offset from -1 to 5.
    int GetDifficultyOffset(int currentPlayingLevelNumber);

private:
    void OnCreate() override;
    void MeasureTimeAway();

    int sessionStartLevel = 0;
    int highestUnlockedLevel = 0;
    int highestPlayedLevel = 0;
    int attemptCountOfHighestPlayedUnlockedLevel = 0;
};

}  // namespace brix

#pragma once

#include <optional>

#include "game/backend/levels/LevelTables.h"
#include "game/backend/progress/PlayerData.h"
#include "game/frame/scenes/Singleton.h"

namespace brix {

/// Keeps the player's coins and stars in PlayerData.dat, passes changes on to the backend, and serves the level tables.
class PlayerDataManager2 : public Singleton<PlayerDataManager2> {
public:
    static constexpr char kFileName[] = "PlayerData.dat";

    static inline bool finishedLoadingSaveData = false;

    PlayerData playerData;

    LevelDataHolder _levelDataHolder;
    LevelRewardDataHolder _levelRewardDataHolder;
    LevelObjectiveDataHolder _levelObjectiveDataHolder;
    std::optional<MultiplayerMatchData> _MultiplayerMatchData;  // NOLINT(bugprone-reserved-identifier)

    /// A write that fails is reported once and leaves the old file; play goes on, and it is tried until it succeeds.
    void SaveData();
    void SaveCurencyData();
    void SaveLevelProgressionData();

    /// An index outside the table gives its first or last row.
    const LevelDef& GetLevelData(int levelIndex) const;
    LevelCompletionResouceStruct GetLevelRewardData(int levelIndex) const;
    /// Objectives 1 and 2 are the ball limits for two and three stars. Throws for a level past the last.
    int GetLevelObjective(int levelIndex, int objectiveIndex) const;
    const std::optional<MultiplayerMatchData>& GetMultiplayerMatchData() const { return _MultiplayerMatchData; }

private:
    void OnCreate() override { finishedLoadingSaveData = false; }
    void OnStart() override;

    void OnApplicationQuit() override;
    /// False when there is no save that can be read.
    bool LoadData();
    void AddFirstStartData();

    RoutineHandle retry;
};

}  // namespace brix

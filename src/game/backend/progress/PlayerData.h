#pragma once

#include <array>
#include <optional>
#include <string>

#include "game/backend/progress/LevelStats.h"
#include "game/frame/state/GlobalVariables.h"
#include "game/meta/economy/StoreManager.h"

namespace brix {

/// What the player-data file holds.
struct PlayerData {
    ItemInventory StoreInventory;
    std::array<LevelStats, GlobalVariables::TotalLevelsInGame> levelStats{};
    int currentBatId = 0;
    std::string playerid;  ///< The account that this progress belongs to; empty while it is nobody's.

    /// Missing levels and flags read as not won. Nothing for a text that is not player data or names an unknown kind of
    /// item.
    static std::optional<PlayerData> FromJson(const std::string& text);
    std::string ToJson() const;
};

}  // namespace brix

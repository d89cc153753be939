#pragma once

#include <string>

namespace brix {

/// The one record of the player-data file. Its name and its member's name are part of the file format.
struct PlayerDataSaveWrapperV1 {
    std::string playerDataString;  ///< The player's data as JSON.
};

}  // namespace brix

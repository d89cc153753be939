#pragma once

#include <optional>
#include <string>

#include "game/frame/storage/PlayerDataSaveWrapperV1.h"

namespace brix {

/// Keeps the player-data record in a file of the data folder, as an MS-NRBF stream.
class MySerializer {
public:
    MySerializer() = delete;

    /// Replaces the file in one step: a failure, which is thrown, or a kill leaves the old file whole.
    static void Save(const std::string& filename, const PlayerDataSaveWrapperV1& data);
    /// Never throws. A file that holds anything but the record gives nothing and is set aside.
    static std::optional<PlayerDataSaveWrapperV1> Load(const std::string& filename);

    static bool Exists(const std::string& filename);
    /// Renames the file to "<filename>.damaged", out of the way of the next save: for a record whose text is unusable.
    static void SetAside(const std::string& filename);
};

}  // namespace brix

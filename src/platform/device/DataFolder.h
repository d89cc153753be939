#pragma once

#include <string>

namespace brix::platform {

/// One profile's data folder, held for this game alone: two that shared it would overwrite each other's saves.
class DataFolder {
public:
    /// The folder that holds every profile's: $XDG_DATA_HOME/brix.
    static std::string Root();

    /// Makes the folder if need be. Throws PlatformError if it cannot be written or another game is using it.
    explicit DataFolder(std::string path);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const std::string& Path() const { return path; }
    /// Drawn at random the first time, and kept in the folder.
    std::string DeviceId() const;

private:
    std::string path;
    int lock = -1;
};

}  // namespace brix::platform

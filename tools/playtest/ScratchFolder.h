#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace brix {

/// The data folder of a run that names none: every such run starts as a new player.
class ScratchFolder {
public:
    ScratchFolder() {
        if (!mkdtemp(path.data())) throw std::runtime_error("cannot make the data folder " + path);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    std::string path = std::filesystem::temp_directory_path() / "brix-playtest-XXXXXX";
};

}  // namespace brix

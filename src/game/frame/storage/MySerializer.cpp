/*
 * Stores the player record's single string through `Nrbf` and reads it back. `Load` separates two
 * cases that both return nothing: a missing file is only logged, while one that cannot be read or
 * parsed is also renamed, so the next `Save` does not overwrite it.
 */
#include "game/frame/storage/MySerializer.h"

#include <stdexcept>

#include "engine/core/Diagnostics.h"
#include "engine/device/Files.h"
#include "game/frame/storage/Nrbf.h"

namespace brix {
namespace {

// `Nrbf::Read` compares the class and member names with the stream, so changing either makes
// existing saves unreadable and `Load` would set them aside. The library text is written but not
// compared.
constexpr Nrbf::TextClass kWrapperClass{.library = "BrixPro2, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null",
                                        .name = "PlayerDataSaveWrapperV1",
                                        .member = "playerDataString"};

}  // namespace

void MySerializer::Save(const std::string& filename, const PlayerDataSaveWrapperV1& data) {
    Files::WriteAtomically(Files::InDataFolder(filename), Nrbf::Write(kWrapperClass, data.playerDataString));
}

std::optional<PlayerDataSaveWrapperV1> MySerializer::Load(const std::string& filename) {
    if (!Exists(filename)) {
        EngineLog::Warning("Save file not found");
        return std::nullopt;
    }
    try {
        const auto bytes = Files::Read(Files::InDataFolder(filename));
        // Throwing sends an unreadable file down the same path as a malformed one.
        if (!bytes) throw std::runtime_error("Could not read " + filename);
        return PlayerDataSaveWrapperV1{Nrbf::Read(kWrapperClass, *bytes)};
    } catch (const std::exception& failure) {
        EngineLog::Info(failure.what());
    }
    SetAside(filename);
    return std::nullopt;
}

bool MySerializer::Exists(const std::string& filename) {
    return Files::Exists(Files::InDataFolder(filename));
}

void MySerializer::SetAside(const std::string& filename) {
    Guarded("setting a damaged save aside", [&] { Files::SetAside(Files::InDataFolder(filename)); });
}

}  // namespace brix

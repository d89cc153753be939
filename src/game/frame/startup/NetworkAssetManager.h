#pragma once

#include <cstdint>
#include <string>

#include "game/frame/startup/ProjectSettingAssets.h"
#include "game/frame/startup/Server.h"
#include "game/frame/storage/AssetSecurity.h"

namespace brix {

/// Everything in the settings file.
struct NetworkAssetManager {
    /// Reads and checks a settings file. Throws `std::runtime_error` with the file's name and the field at fault, so
    /// that the program can say so and stop rather than wait for settings that never come.
    static NetworkAssetManager Load(const std::string& path);

    /// The gateway of this build's branch.
    const Server& Gateway() const;
    /// Points the gateway and the info server of this build's branch at one host.
    void UseServer(const std::string& host, std::uint16_t port);

    ProjectSettingAssets projectSettingAssets;
    AssetSecurity assetSecurity;
    ServerInformations serverInformations;
    std::string promotionLink;
    std::string storeLink;
    std::string communityLink;
    std::string dummyReferralCode;
};

}  // namespace brix

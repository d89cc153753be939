/*
 * Reads the settings file into plain structs and checks every field it reads on the way. Load
 * parses the JSON and hands the root to Read, which goes down through one reader function for each
 * part. Each reader asks a Field for a child and then for a typed value, and the first bad one
 * throws with its path. Load adds the file's name to that message, so a caller gets either
 * complete settings or one error.
 */
#include "game/frame/startup/NetworkAssetManager.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <span>
#include <stdexcept>

#include "game/frame/storage/AesEncDec.h"

namespace brix {
namespace {

/// A place in the settings that knows its own path, so that every complaint can name it.
class Field {
public:
    // Only a reference to the JSON is kept, so a Field must not outlive the parsed document. The
    // values read from it are copies.
    Field(const nlohmann::json& json, std::string path) : json(json), path(std::move(path)) {}

    Field operator[](const char* key) const {
        // Paths grow with each step down, as in servers.gateway[0].port; the root's path is empty
        // and adds no dot.
        const std::string childPath = path.empty() ? key : path + '.' + key;
        // Checked before the lookup, because indexing a const JSON object with a missing key is
        // undefined.
        if (!json.is_object() || !json.contains(key)) throw std::runtime_error(childPath + " is missing");
        return {json[key], childPath};
    }

    std::string Text() const { return Checked(json.is_string(), "a text"); }
    bool Flag() const { return Checked(json.is_boolean(), "true or false"); }

    std::uint16_t Number() const {
        // The range is tested before the value is narrowed to 16 bits, where 65536 would wrap to
        // 0. Negative numbers and fractions fail the unsigned test.
        return Checked(json.is_number_unsigned() && json <= std::numeric_limits<std::uint16_t>::max(),
                       "a whole number from 0 to 65535");
    }

    /// The index of the text among the names.
    int OneOf(std::span<const std::string_view> names) const {
        // The position found becomes an enum value in the callers, so the names must stand in the
        // enum's order: IP_PORT is second and gives 1.
        const auto name = std::ranges::find(names, Text());
        Checked(name != names.end(), fmt::format("a known name, such as {}", names.front()));
        return static_cast<int>(name - names.begin());
    }

    template <class Item>
    std::vector<Item> List(std::size_t least, Item (*read)(const Field&)) const {
        Checked(json.is_array() && json.size() >= least, fmt::format("a list of at least {}", least));
        std::vector<Item> items;
        // The size of the result so far is the index of the item being read, so a fault in the
        // third item is reported at [2].
        for (const auto& item : json) items.push_back(read({item, fmt::format("{}[{}]", path, items.size())}));
        return items;
    }

    /// Runs a check that throws `std::invalid_argument`, and blames this field.
    void Verify(auto check) const {
        try {
            check();
        } catch (const std::invalid_argument& error) {
            // Other exceptions pass through without this field's path.
            throw std::runtime_error(path + ": " + error.what());
        }
    }

private:
    const nlohmann::json& Checked(bool valid, std::string_view expected) const {
        if (!valid) throw std::runtime_error(fmt::format("{} must be {}", path, expected));
        return json;
    }

    const nlohmann::json& json;
    std::string path;
};

Server ReadServer(const Field& field) {
    static constexpr std::string_view kAccessNames[] = {"DOMAIN_NAME", "IP_PORT"};
    return {.name = field["name"].Text(),
            .accesServerBy = static_cast<AccesServerBy>(field["accessBy"].OneOf(kAccessNames)),
            .Ip = field["ip"].Text(),
            .port = field["port"].Number(),
            .domainName = field["domainName"].Text(),
            .secretToken = field["token"].Text()};
}

HalvMixPanelSetting ReadMixpanelSetting(const Field& field) {
    return {field["name"].Text(), field["runTimeToken"].Text(), field["debugToken"].Text()};
}

HalvThirdPartySdkKeys ReadKitKeys(const Field& kits, ProjectBranch branch) {
    const Field live = kits["branch"]["live"];
    const Field test = kits["branch"]["test"];
    // At least one entry is required because GetCurrentMixpanelSetting falls back to the first.
    HalvThirdPartySdkKeys keys{.halvMixPanelSettingsList = kits["mixpanel"].List(1, ReadMixpanelSetting),
                               .facebookSettings = {kits["facebookAppId"].Text()},
                               .IronSourceAndroidApiKey = kits["ironSourceAppKey"].Text(),
                               .goolgeService_Dev = kits["googleServices"]["development"].Text(),
                               .goolgeService_Upload = kits["googleServices"]["upload"].Text(),
                               .liveBranchKey = live["key"].Text(),
                               .liveBranchUri = live["uri"].Text(),
                               .liveBranchAppLink1 = live["appLink1"].Text(),
                               .liveBranchAppLink2 = live["appLink2"].Text(),
                               .testBranchKey = test["key"].Text(),
                               .testBranchUri = test["uri"].Text(),
                               .testBranchAppLink1 = test["appLink1"].Text(),
                               .testBranchAppLink2 = test["appLink2"].Text()};
    // These three calls copy from the fields filled just above, so they must come after them.
    keys.SetUpBranchData(branch);
    keys.UpdateMixpanelSettings(branch);
    keys.UpdateIronSourceSettings();
    return keys;
}

ProjectSettingAssets ReadProject(const Field& root) {
    const auto branch = static_cast<ProjectBranch>(root["branch"].OneOf(kProjectBranchNames));
    ProjectSettingAssets project{.CurrentProjectBranch = branch,
                                 .ENABLE_REPORTER = root["flags"]["reporter"].Flag(),
                                 .ENABLE_DEBUG_DEFINE = root["flags"]["debug"].Flag(),
                                 .ENABLE_LOG_WRITE = root["flags"]["logWrite"].Flag(),
                                 .ENABLE_GAMEPLAY_TESTING = root["flags"]["gameplayTesting"].Flag(),
                                 .BundleVersionCode = root["bundleVersionCode"].Text(),
                                 .Version = root["version"].Text(),
                                 .halvThirdPartySdkKeys = ReadKitKeys(root["kits"], branch)};
    // The code is stored as text. Converting it here, with the result dropped, brings out a bad
    // value at load rather than at first use.
    root["bundleVersionCode"].Verify([&] { project.GetBundleVersionCode(); });
    return project;
}

AssetSecurity ReadCipher(const Field& field) {
    AssetSecurity cipher{field["IV"].Text(), field["KEY"].Text(), field["IV_SIZE"].Number(),
                         field["KEY_SIZE"].Number()};
    // A temporary cipher is set up just to test the key, the IV and their sizes together, so a
    // mismatch is blamed on the whole cipher field.
    field.Verify([&] { AesEncDec(cipher.IV, cipher.KEY, cipher.IV_SIZE, cipher.KEY_SIZE).Init(); });
    return cipher;
}

NetworkAssetManager Read(const Field& root) {
    NetworkAssetManager settings{.projectSettingAssets = ReadProject(root),
                                 .assetSecurity = ReadCipher(root["cipher"]),
                                 .promotionLink = root["links"]["promotion"].Text(),
                                 .storeLink = root["links"]["store"].Text(),
                                 .communityLink = root["links"]["community"].Text(),
                                 .dummyReferralCode = root["localReferralCode"].Text()};
    // Each list must reach the branch's own index: UPLOAD_BUILD at 3 needs four servers, while
    // BOWLING shares index 0 and needs one. This keeps the later lookups in Gateway and UseServer
    // within range.
    const std::size_t needed = ServerIndexOf(settings.projectSettingAssets.CurrentProjectBranch) + 1;
    const Field servers = root["servers"];
    settings.serverInformations = {.GatewayServer = servers["gateway"].List(needed, ReadServer),
                                   .AnalyticsServer = servers["analytics"].List(needed, ReadServer),
                                   .InfoServer = servers["info"].List(needed, ReadServer)};
    return settings;
}

}  // namespace

NetworkAssetManager NetworkAssetManager::Load(const std::string& path) {
    try {
        std::ifstream file(path);
        if (!file) throw std::runtime_error("the file cannot be opened");
        // The parsed document is a temporary that lives until Read returns, which is as long as
        // the Fields refer to it.
        return Read({nlohmann::json::parse(file), ""});
    } catch (const std::exception& error) {
        throw std::runtime_error(path + ": " + error.what());
    }
}

const Server& NetworkAssetManager::Gateway() const {
    return serverInformations.GatewayServer.at(ServerIndexOf(projectSettingAssets.CurrentProjectBranch));
}

void NetworkAssetManager::UseServer(const std::string& host, std::uint16_t port) {
    // The analytics server is left as it was. In the two entries changed, the name and the token
    // stay too.
    for (auto* servers : {&serverInformations.GatewayServer, &serverInformations.InfoServer}) {
        Server& server = servers->at(ServerIndexOf(projectSettingAssets.CurrentProjectBranch));
        server.accesServerBy = AccesServerBy::IP_PORT;
        server.Ip = host;
        server.port = port;
        // The domain name is rewritten along with the IP and port, so both forms of the address
        // lead to the same host.
        server.domainName = fmt::format("http://{}:{}/", host, port);
    }
}

}  // namespace brix

/*
 * Checks how the game's settings load, both from damaged files and into the live project settings.
 * Each case takes the shipped text, swaps one piece of it, writes the result to the data folder
 * and loads it back from there. The first test expects that load to throw, while the second passes
 * the loaded settings on and reads the chosen server back.
 */
#include "FrameTest.h"
#include "engine/assets/Assets.h"
#include "engine/device/Files.h"
#include "game/frame/startup/NetworkAssetManager.h"
#include "game/frame/startup/ProjectSetting.h"

namespace brix {
namespace {

class SettingsTest : public FrameTest {
protected:
    /// The shipped settings, with the first `from` replaced.
    static NetworkAssetManager LoadChanged(const std::string& from, const std::string& to) {
        std::string text = Assets::Read("settings.json");
        // A piece that is not in the shipped text makes find return npos, and replace then throws
        // std::out_of_range. That is no std::runtime_error, so an outdated case fails instead of
        // passing unnoticed.
        text.replace(text.find(from), from.size(), to);
        Files::WriteAtomically(Files::InDataFolder("settings.json"), text);
        return NetworkAssetManager::Load(Files::InDataFolder("settings.json"));
    }
};

TEST_F(SettingsTest, ABrokenFileIsNamedWithTheFieldAtFault) {
    // Apart from the first, which drops the opening brace, the edits leave well-formed JSON, so
    // the complaint has to come from the check of the field itself. The last one closes info as an
    // empty list and moves its old entries under another key.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"{", "", "parse error"},
        {"DEVELOPMENT_BUILD", "NIGHTLY", "branch must be"},
        {R"("bundleVersionCode": ")", R"("bundleVersionCode": "v)", "bundleVersionCode"},
        {R"("debug": false)", R"("debug": 0)", "flags.debug must be"},
        {R"("KEY": ")", R"("KEY": "x)", "cipher: KEY must"},
        {R"("IV")", R"("iv")", "cipher.IV is missing"},
        {R"("port": )", R"("port": 9)", "servers.gateway[0].port must be"},
        {R"("info": [)", R"("info": [], "unused": [)", "servers.info must be"},
    };
    for (const auto& [from, to, complaint] : cases) {
        EXPECT_THAT([=] { LoadChanged(from, to); }, testing::ThrowsMessage<std::runtime_error>(testing::AllOf(
                                                        HasSubstr("settings.json"), HasSubstr(complaint))));
    }
}

TEST_F(SettingsTest, TheBranchChoosesTheServers) {
    for (const auto& [branch, server] : {std::pair{"UPLOAD_BUILD", "upload"}, {"MULTIPLAYER", "development"}}) {
        NetworkAssetManager settings = LoadChanged("DEVELOPMENT_BUILD", branch);
        settings.UseServer("10.0.0.1", 99);
        // Logging is switched on first, so that finding it off below proves that the
        // initialisation did it.
        EngineLog::SetEnabled(true);
        ProjectSetting::InitializeProjectSetting(settings);
        EXPECT_EQ(ProjectSetting::GetgatewayServerInfo().name, server);
        EXPECT_EQ(ProjectSetting::GetgatewayServerInfo().GetAddressName(), "10.0.0.1");
        EXPECT_THAT(ProjectSetting::GetCountryUrl(), testing::StartsWith("http://10.0.0.1:99/getMyCountry?token="));
        EXPECT_FALSE(EngineLog::IsEnabled());
        EXPECT_FALSE(ProjectSetting::enableDebugDefine);
    }
}

}  // namespace
}  // namespace brix

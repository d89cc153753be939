#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/device/Files.h"
#include "engine/device/Preferences.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/WiredGame.h"
#include "game/frame/startup/NetworkAssetManager.h"
#include "game/frame/startup/ProjectSetting.h"
#include "game/frame/storage/PlayerPrefWrapper.h"
#include "support/EngineTest.h"

namespace brix::fuzz {
namespace {

constexpr char kSeed[] = R"({
  "HasInstalled": "1799000000", "HasAppInstalledBefore": 1, "install": 1, "LAST_APP_OPEN_TIME": "1799900000",
  "SessionNumber": 4, "IsAgreedOnTermsAndCondn": 1, "OnboardingStatus": 1, "IsRewarded": 1, "IsRewardCollected": 1,
  "CoinReward": 0, "MusicStatus": 1, "SoundStatus": 0, "My_Country": "India", "MyCountry": "India",
  "MyCountryUpdate": "India", "TotalMatchesPlayed": 3, "TotalMatchesWon": 2, "TotalMatchesLost": 1,
  "TotalMatchesStarted": 4, "TotalMultiplayerMatchesWon": 1, "TotalMultiplayerMatchesLost": 1, "TotalTrophies": 5,
  "TotalMultiplayerMatchesStarted": 2, "TotalSeasonsPlayed": 1, "TotalLeaguesPlayed": 1,
  "SESSION_START_LEVEL": 1, "HIGHEST_PLAYED_LEVEL": 1, "ATTEMPT_COUNT_OF_HIGHEST_PLAYED_LEVEL": 1,
  "QuestAnalyticsCollection": "1,2", "QuestPrevEndTimeAnalytics": "1799900000",
  "lm_first_time": 1, "lm_extra_slots": 0, "lm_reset_timestamp": "1800000100", "lm_unlimited_timestamp": "0",
  "PERMANENT_FULL_LIVES": 0, "lm_current_lives": "4",
  "SignInStatus": "{\"signInStatus\":1,\"signInMode\":2,\"PlayerID\":\"first\",\"Rid\":1,\"EmailId\":\"a@b\"}",
  "1TeamConfigurationKey": "{\"ver\":1,\"tmChar\":[1,2],\"wkpId\":1,\"field\":[{\"id\":\"3\",\"p\":\"3\",\"d\":\"0.5\"}]}"
})";
constexpr const char* kSecureKeys[] = {"lm_current_lives", "SignInStatus", "1TeamConfigurationKey"};

/// The input is preferences.json, and the whole game starts on it.
class PreferencesTarget final : public FuzzTarget {
    std::vector<std::string> Seeds() const override {
        nlohmann::json beforeWelcome = nlohmann::json::parse(kSeed);
        beforeWelcome.update({{"IsRewardCollected", 0}, {"CoinReward", 100}, {"SignInStatus", ""}});
        return {kSeed, beforeWelcome.dump()};
    }

    bool RunsOnce() const override { return true; }

    void Run(const std::string& input) override {
        Empty(folder.Path());
        Files::WriteAtomically(path, input);
        EncryptSecureValues();
        Expect(!Files::Exists(path + ".damaged") || Files::Read(path + ".damaged") == input,
               "the damaged file was changed");

        WiredGame game(folder.Path());
        game.AnswerWith(replies);
        game.TapUntil(HasStarted, {"Sign in", "Accept"});
        for (const auto control : {"Collect", "Close", "Settings", "Close"}) game.TapAny({control});
        for (const auto command : {"minimise", "clock 700", "restore", "wait 1"}) game.Game().Run(command);

        ExpectNoEngineErrors();
    }

    /// No fuzzer finds a text that decrypts, so these values are given in clear, or with a "=" to be left as they are.
    void EncryptSecureValues() const {
        const Engine engine({.dataFolder = folder.Path()});
        ProjectSetting::InitializeProjectSetting(NetworkAssetManager::Load(Assets::Path("settings.json")));
        for (const std::string key : kSecureKeys) {
            const std::string value = Preferences::GetString(key);
            if (!value.empty() && !value.ends_with('=')) PlayerPrefWrapper::SetSecurePlayerPrefsStrings(key, value);
        }
    }

    const std::vector<Record> replies = GatewayReplies(0);
    const TempFolder folder;
    const std::string path = folder.Path() + "/preferences.json";
};

}  // namespace

std::unique_ptr<FuzzTarget> MakePreferencesTarget() {
    return std::make_unique<PreferencesTarget>();
}

}  // namespace brix::fuzz

/*
 * Runs the game's start-up on a fuzzed preferences.json and checks that it comes through without
 * engine errors. The constructor puts the project settings in place once, before the first run.
 * Each run then goes through three stages whose order matters: the raw input is written to the
 * folder, the values kept in secret are encrypted in place, and an engine with its managers plays
 * two frames with a trip to the background between them. The runs share one folder, so each begins
 * by emptying it.
 */
#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/device/Files.h"
#include "engine/device/Preferences.h"
#include "engine/scene/GameObject.h"
#include "fuzz/FuzzTarget.h"
#include "game/backend/model/HalvServerDataCache.h"
#include "game/backend/progress/PlayerDataManager2.h"
#include "game/backend/session/AccountLoginManager.h"
#include "game/delivery/bowler/GameIntelligence.h"
#include "game/frame/audio/HalvAudioController.h"
#include "game/frame/startup/NetworkAssetManager.h"
#include "game/frame/startup/ProjectSetting.h"
#include "game/frame/storage/PlayerPrefWrapper.h"
#include "game/meta/economy/LivesManager.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "game/services/analytics/SessionTracker.h"
#include "game/services/notifications/HalvaneNotificationManager.h"
#include "game/services/notifications/NotificationBase.h"
#include "game/services/startup/ThirdPartyInitializer.h"
#include "support/EngineTest.h"

namespace brix::fuzz {
namespace {

// Two of the values, SignInStatus and 1TeamConfigurationKey, are JSON inside a string, so their
// quotes are escaped and they are parsed apart from the file around them. They and the lives stand
// here in clear, because Run encrypts them before the managers start.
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
// The keys that EncryptSecureValues goes through. A secure value whose key is not listed here
// reaches its reader just as the input gave it.
constexpr const char* kSecureKeys[] = {"lm_current_lives", "SignInStatus", "1TeamConfigurationKey"};

/// The input is preferences.json. The engine reads it, and then the managers that read preferences at start-up take
/// what they need of it: the session count, lives, sound, the bowler's memory, analytics, sign-in and the unsent team.
/// Time passes in the background, for lives to come back, and the preferences are saved as the game leaves.
class PreferencesTarget final : public FuzzTarget {
public:
    // The engine here serves the loading of settings.json and ends with the constructor. Run
    // starts engines of its own.
    PreferencesTarget() {
        const Engine engine;
        ProjectSetting::InitializeProjectSetting(NetworkAssetManager::Load(Assets::Path("settings.json")));
    }

private:
    std::vector<std::string> Seeds() const override {
        // update replaces the three keys named and keeps the rest, so both seeds share the same
        // history of matches and lives. The reward goes from collected to waiting, and its coins
        // from 0 to 100.
        nlohmann::json beforeWelcome = nlohmann::json::parse(kSeed);
        beforeWelcome.update({{"IsRewardCollected", 0}, {"CoinReward", 100}, {"SignInStatus", ""}});
        return {kSeed, beforeWelcome.dump()};
    }

    void Run(const std::string& input) override {
        // A .damaged copy left by an earlier input would otherwise be compared with this one and
        // fail the check below.
        Empty(folder.Path());
        Files::WriteAtomically(path, input);
        EncryptSecureValues();
        // The engine in EncryptSecureValues has read the input by now. If it set the file aside as
        // damaged, the copy must hold the input byte for byte; if there is no copy, there is
        // nothing to compare.
        Expect(!Files::Exists(path + ".damaged") || Files::Read(path + ".damaged") == input,
               "the damaged file was changed");

        double clock = kStartClock;
        {
            // The clock is taken by reference, so adding to it below moves the time that this
            // engine sees. It is declared outside the block because it must outlive the engine,
            // which ends with the block, before the saved file is looked for.
            Engine engine({.dataFolder = folder.Path(), .wallClock = [&clock] { return clock; }});
            StartManagers();
            engine.Step(kFrame);
            engine.Minimise();
            // The jump falls between Minimise and Restore, with no frame stepped in between, so
            // the managers meet all 700 seconds at once on their return.
            clock += kAwaySeconds;
            engine.Restore();
            engine.Step(kFrame);
        }
        Expect(Files::Exists(path), "the preferences were not saved");
        ExpectNoEngineErrors();
    }

    static void StartManagers() {
        GameObject::Create("SessionTracker").Add<SessionTracker>();
        GameObject::Create("StoreManager").Add<StoreManager>();
        GameObject::Create("LivesManager").Add<LivesManager>();
        GameObject::Create("PlayerDataManager").Add<PlayerDataManager2>();
        GameObject::Create("GameIntelligence").Add<GameIntelligence>();
        GameObject::Create("Audio").Add<HalvAudioController>();
        GameObject& analytics = GameObject::Create("Analytics");
        analytics.Add<ThirdPartyInitializer>();
        analytics.Add<AnalyticsManager>();
        GameObject& notifications = GameObject::Create("Notifications");
        // The right side of an assignment is evaluated first, so the notification is added before
        // the manager that lists it. Both are in place before the first frame.
        notifications.Add<HalvaneNotificationManager>().notificationBases = {
            notifications.Add<NotificationEnergyFull>()};

        HalvServerDataCache& model = GameObject::Create("ServerData").Add<HalvServerDataCache>();
        // Here only to read the sign-in: the start-up that it runs needs the screens.
        AccountLoginManager& account = GameObject::Create("AccountLoginManager").Add<AccountLoginManager>();
        account.SetEnabled(false);
        // The id must be in the model before the team is checked on the next line. In the first
        // seed it is 1, and the team there is stored under a key that begins with 1.
        if (account.IsPlayerSignedIn()) model.rid = account.startupSignInIinformation.playerAuthInfo.Rid;
        model.teamConfigurationDataContainer.CheckTeamConfigurationWithLocal();
    }

    /// No fuzzer finds a text that decrypts, so these values are given in clear, or with a "=" to be left as they are.
    void EncryptSecureValues() const {
        // Reads the folder that Run has just written. The encrypted values have to be on disk when
        // this engine ends, since the next one learns of them from the file alone.
        const Engine engine({.dataFolder = folder.Path()});
        for (const std::string key : kSecureKeys) {
            const std::string value = Preferences::GetString(key);
            // A value of "4" is encrypted, while "4=" is passed over and reaches the manager as
            // text that may not decrypt. Empty values are passed over too.
            if (!value.empty() && !value.ends_with('=')) PlayerPrefWrapper::SetSecurePlayerPrefsStrings(key, value);
        }
    }

    static constexpr double kFrame = 0.05;
    /// Long enough for a life to come back.
    static constexpr double kAwaySeconds = 700;

    // Must stay above path, which is built from it: members are initialised in the order of their
    // declaration.
    const TempFolder folder;
    const std::string path = folder.Path() + "/preferences.json";
};

}  // namespace

std::unique_ptr<FuzzTarget> MakePreferencesTarget() {
    return std::make_unique<PreferencesTarget>();
}

}  // namespace brix::fuzz

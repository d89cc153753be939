/*
 * Checks that the developer keys and the debug panel do nothing in the game as shipped and work
 * once the debug setting is on. The first test presses keys without that setting and looks for
 * side effects. The others switch it on before their first command, then compare balances, lives,
 * stored preferences and the save file before and after each shortcut. The last one goes on
 * through the panel to the ad, backend and match tools.
 */
#include "Journey.h"

#include "engine/assets/Assets.h"
#include "engine/device/Files.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "game/backend/harness/TestingServer.h"
#include "game/frame/audio/HalvAudioController.h"
#include "game/frame/startup/NetworkAssetManager.h"
#include "game/frame/startup/ProjectSetting.h"
#include "game/frame/state/GlobalVariables.h"
#include "game/frame/storage/MySerializer.h"
#include "game/frame/storage/PlayerPrefWrapper.h"
#include "game/meta/economy/StoreManager.h"
#include "game/services/notifications/UINotificationTest.h"

namespace brix {
namespace {

class DebugKeys : public Journey {
protected:
    // Reads the settings file again, sets the debug flag in that copy only and initialises the
    // project settings with it. Nothing is written back to the file.
    void StartDevelopmentBuild() {
        Game();
        auto settings = NetworkAssetManager::Load(Assets::Path("settings.json"));
        settings.projectSettingAssets.ENABLE_DEBUG_DEFINE = true;
        ProjectSetting::InitializeProjectSetting(settings);
    }
};

int Coins() {
    return StoreManager::GetBalance(StoreManager::COINS_ITEM_ID);
}

TEST_F(DebugKeys, DoNotExistAsShipped) {
    Do("wait 1");
    const int coins = Coins();
    Do("key 1\n key Backspace\n key D\n wait 0.1");
    EXPECT_EQ(Coins(), coins);
    // In a development build Backspace deletes this preference, so its survival shows that the key
    // was ignored.
    EXPECT_TRUE(PlayerPrefWrapper::HasKey("SoundStatus"));
    EXPECT_FALSE(Try("tap Unlock all levels")["ok"].Bool());
    EXPECT_FALSE(Scenes::FindComponent<TestingServer>());
}

TEST_F(DebugKeys, WorkInADevelopmentBuild) {
    StartDevelopmentBuild();
    Do("wait 1");
    const int coins = Coins();
    Do("key 1\n key D\n tap Unlock all levels\n tap Lose energy");
    EXPECT_EQ(Coins(), coins + 5000);
    EXPECT_TRUE(GlobalVariables::UnlockAllLevels);
    // Read after one life has been lost. With L as this value, key 3 gives L + 1, and then one
    // loss and two gains give L + 2.
    const int lives = PlayerPrefWrapper::GetSecurePlayerPrefsInt(PlayerPrefKeys::lm_current_lives);
    Do("key 3");
    EXPECT_EQ(PlayerPrefWrapper::GetSecurePlayerPrefsInt(PlayerPrefKeys::lm_current_lives), lives + 1);
    Do("tap Lose energy\n tap Gain energy\n tap Gain energy");
    EXPECT_EQ(PlayerPrefWrapper::GetSecurePlayerPrefsInt(PlayerPrefKeys::lm_current_lives), lives + 2);

    Do("tap Mute sounds\n tap Notification OFF\n until text \"Notification ON\" 1\n tap Interstitial ad");
    EXPECT_TRUE(HalvAudioController::pInstance->pMuteSFX());
    EXPECT_TRUE(UINotificationTest::debugNotification);

    // The save is removed first, so that finding it afterwards proves that the key wrote it.
    Files::Remove(Files::InDataFolder("PlayerData.dat"));
    Do("key S");
    EXPECT_TRUE(MySerializer::Exists("PlayerData.dat"));

    for (const char* deletion : {"key Backspace", "tap Delete progress"}) {
        // Set anew in each round, because the round before has deleted it.
        PlayerPrefWrapper::SetPlayerPrefsInt("SoundStatus", 1);
        Do(deletion);
        EXPECT_FALSE(PlayerPrefWrapper::HasKey("SoundStatus"));
    }
}

TEST_F(DebugKeys, ThePanelReachesTheBackendTheVideoAndTheMatch) {
    StartDevelopmentBuild();
    Do("career 2\n key D\n tap Fly coins\n tap Fly stars");
    for (const char* button : {"tap Rewarded ad", "tap Test video"}) {
        Do(button);
        // Both buttons must lead to a video that really reports an impression, and it is closed
        // before the next one starts.
        Do("until event EVENT_AD_IMPRESSION_SUCCESS 2\n wait 1\n tap Close video\n wait 1");
    }

    // Looks the text up afresh at each call, so it needs the backend page to be open.
    const auto outcome = [] { return GameObject::Find("BackendPage/Outcome")->Get<Text>()->text; };
    Do("tap Backend\n wait 0.2\n tap GetCountry\n wait 0.5");
    EXPECT_EQ(outcome(), "GetCountry: Local");
    Do("tap RequestCheckAccountExist\n wait 0.5\n tap RequestPlayerInformation\n wait 0.5");
    EXPECT_EQ(outcome(), "RequestPlayerInformation: done");
    // Only the start of the text is compared, as the rest depends on how the matchmaking request
    // ends.
    Do("key T\n wait 25");
    EXPECT_TRUE(outcome().starts_with("RequestMatchMaking")) << outcome();

    Do("tap Game\n wait 0.3\n key D\n wait 2");
    Do("tap Play\n until scene 3_CricketSim\n until event EVENT_BOTH_READY_DELIVERY\n key D\n wait 0.2");
    // The count is taken once both sides are ready, so the shortcut must account for exactly one
    // more ball.
    const int balls = Do("state")["balls"].Int();
    Do("tap Random outcome\n until event EVENT_END_OF_DELIVERY 0.5");
    EXPECT_EQ(Do("state")["balls"].Int(), balls + 1);
    Do("tap Next delivery\n until event EVENT_BOTH_READY_DELIVERY 0.1");
    // Key 2 has to end the match at once, whatever its score.
    Do("key D\n key 2\n until screen GameOver 1\n wait 4");
}

}  // namespace
}  // namespace brix

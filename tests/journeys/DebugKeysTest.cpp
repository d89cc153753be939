#include "Journey.h"

#include "engine/assets/Assets.h"
#include "game/frame/startup/NetworkAssetManager.h"
#include "game/frame/startup/ProjectSetting.h"
#include "game/frame/state/GlobalVariables.h"
#include "game/frame/storage/PlayerPrefWrapper.h"
#include "game/meta/economy/StoreManager.h"

namespace brix {
namespace {

using DebugKeys = Journey;

int Coins() {
    return StoreManager::GetBalance(StoreManager::COINS_ITEM_ID);
}

TEST_F(DebugKeys, DoNotExistAsShipped) {
    Do("wait 1");
    const int coins = Coins();
    Do("key 1\n key Backspace\n key D\n wait 0.1");
    EXPECT_EQ(Coins(), coins);
    EXPECT_TRUE(PlayerPrefWrapper::HasKey("SoundStatus"));
    EXPECT_FALSE(Try("tap Unlock all levels")["ok"].Bool());
}

TEST_F(DebugKeys, WorkInADevelopmentBuild) {
    Game();
    auto settings = NetworkAssetManager::Load(Assets::Path("settings.json"));
    settings.projectSettingAssets.ENABLE_DEBUG_DEFINE = true;
    ProjectSetting::InitializeProjectSetting(settings);
    Do("wait 1");
    const int coins = Coins();
    Do("key 1\n key D\n tap Unlock all levels\n tap Lose energy");
    EXPECT_EQ(Coins(), coins + 5000);
    EXPECT_TRUE(GlobalVariables::UnlockAllLevels);
    const int lives = PlayerPrefWrapper::GetSecurePlayerPrefsInt(PlayerPrefKeys::lm_current_lives);
    Do("key 3");
    EXPECT_EQ(PlayerPrefWrapper::GetSecurePlayerPrefsInt(PlayerPrefKeys::lm_current_lives), lives + 1);
    Do("key Backspace");
    EXPECT_FALSE(PlayerPrefWrapper::HasKey("SoundStatus"));
}

}  // namespace
}  // namespace brix

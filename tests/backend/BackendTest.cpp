/*
 * Implements the fixture that runs the game against a scripted backend and steers it by what is on
 * screen. Launch builds the game on folders that outlive it, so a second call acts as a restart:
 * saved data stays, while static state is reset by hand. The other launch helpers build on it, and
 * Reaches, Shows and Tap let the game run until a scene or text appears.
 */
#include "BackendTest.h"

#include "engine/assets/Assets.h"
#include "engine/core/Diagnostics.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "game/backend/gateway/ApiConfig.h"
#include "game/backend/model/HalvServerDataCache.h"
#include "game/backend/progress/PlayerDataManager2.h"
#include "game/backend/session/AccountLoginManager.h"
#include "game/frame/loading/LoadingScreenUi.h"
#include "game/frame/scenes/SceneNames.h"
#include "game/frame/state/HalvaneConfig.h"
#include "playtest/Observations.h"

namespace brix {
namespace {

constexpr double kPatience = 60;

// Does what the bare scenes still need: it takes down the loading screen, which Reaches waits for,
// and on the career map it also lets the login manager make its check.
class BareMenu : public Component {
    void OnStart() override {
        LoadingScreenUi::Instance->DisableLoadingScreen();
        if (observe::SceneName() == kMainMenuScene) AccountLoginManager::Instance->CheckPlayerComingFromSetting();
    }
};

}  // namespace

BackendTest::BackendTest() {
    backend.options = {.dataDir = dataFolder.Path() + "/server",
                       .questTable = Assets::Path("quests.json"),
                       .clocks = {.wall = Time::WallClock, .steady = Time::RealNow}};
}

BackendTest::~BackendTest() {
    // The game goes first, so that errors raised while it shuts down are collected too. Each one
    // fails the test.
    game.reset();
    for (const std::string& error : Diagnostics::TakeErrors()) ADD_FAILURE() << "engine error: " << error;
}

void BackendTest::Launch(bool online) {
    // Read before the old game is destroyed, so time that a test has skipped stays skipped after
    // the restart.
    if (game) wallClock = game->WallClock();
    game.reset();
    // What a new process would not remember.
    GlobalVariables::IsPlayerInAuthPage = GlobalVariables::IsPlayerDoingSignOut = GlobalVariables::ismaintainenceOn =
        false;
    ApiConfig::RelationshipId = 0;
    StoreManager::StoreInventory.clear();

    game.emplace(PlaytestOptions{
        .dataDir = dataFolder.Path() + "/player", .offline = true, .startClock = wallClock, .frame = 0.05});
    Services::Provide<Network>(backend.Start());
    game->GetSession().SetNetworkReachable(online);
    for (const char* menu : {kMainMenuScene, kDashboardScene}) {
        Scenes::Register(menu, [] { GameObject::Create("Menu").Add<BareMenu>(); });
    }
}

// A failed ASSERT leaves only the function it stands in, so callers of this and of Tap carry on
// after a failure.
void BackendTest::LaunchAsNewPlayer(bool signIn) {
    Launch();
    Tap(signIn ? "Sign in" : "Skip");
    Tap("Accept");
    ASSERT_TRUE(Reaches(kMainMenuScene));
}

void BackendTest::LaunchAsVeteran() {
    LaunchAsNewPlayer();
    // Gives the levels from index 0 to MULTIPLAYER_UNLOCK_LEVEL - 1 two stars each, before the
    // multiplayer button is used.
    WinLevels(HalvaneConfig::MULTIPLAYER_UNLOCK_LEVEL, 2);
    OpenMultiplayer();
    ASSERT_TRUE(Reaches(kDashboardScene));
    HalvServerDataCache::Insatnce->modeProgressionContainer.UpdateMvpOnboardingDataToServer(MvpTutorialStep::Step2);
    Wait(1);
    // Drops what the start-up sent, after a second for the last update to go out, so a test sees
    // only its own requests.
    backend.requests.clear();
}

void BackendTest::OpenMultiplayer() {
    Wait(1);
    backend.requests.clear();
    AccountLoginManager::Instance->OnMultiplayerButtonClick();
}

// The scene's name is not enough, since the loading screen can still cover it; both conditions
// must hold at the same moment.
bool BackendTest::Reaches(std::string_view scene) {
    return game->WaitUntil(
        [scene] {
            return observe::SceneName() == scene &&
                   !LoadingScreenUi::Instance->loadingTextHolder->IsActiveInHierarchy();
        },
        kPatience);
}

bool BackendTest::Shows(std::string_view text) {
    return game->WaitUntil([text] { return observe::ShowsText(text); }, kPatience);
}

void BackendTest::Tap(std::string_view button) {
    ASSERT_TRUE(Shows(button)) << button;
    Wait(0.5);
    game->Tap(button);
}

// Levels count from index 0, and the progress is saved once, after the last of them.
void BackendTest::WinLevels(int count, int stars) {
    PlayerDataManager2& data = *PlayerDataManager2::Instance();
    for (int level = 0; level < count; ++level) data.playerData.levelStats[level].UpdateObjectiveStatus(stars);
    data.SaveLevelProgressionData();
}

std::vector<int> BackendTest::Stars(int levels) {
    std::vector<int> stars;
    for (int level = 0; level < levels; ++level) {
        stars.push_back(PlayerDataManager2::Instance()->playerData.levelStats[level].GetStarsAchieved());
    }
    return stars;
}

int BackendTest::Coins() {
    return StoreManager::GetBalance(StoreManager::COINS_ITEM_ID);
}

}  // namespace brix

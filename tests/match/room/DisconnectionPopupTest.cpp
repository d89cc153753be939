/*
 * Shows the disconnection popup over a dashboard that stands at the toss and follows what happens
 * when its time is up. Without a match it leads back to the dashboard and clears the state of the
 * room; with a match it decides the result. Both tests run twice, once with the opponent gone and
 * once with the local link lost.
 */
#include "content/screens/ScreenCatalogue.h"
#include "content/screens/room/DisconnectionScreen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scenes.h"
#include "game/frame/assets/AdressableAssetLoader.h"
#include "game/frame/scenes/PersistentSceneManager.h"
#include "game/frame/screens/ScreenManager.h"
#include "game/frame/state/GlobalVariables.h"
#include "game/match/cycle/GameCycleManagerMultiplayer.h"
#include "game/match/cycle/GameOverTracker.h"
#include "game/match/room/MultiplayerMatchHandler.h"
#include "support/EngineTest.h"

namespace brix {
namespace {

/// The popup has just come up during the toss.
class DisconnectionPopupTest : public EngineTest, public ::testing::WithParamInterface<bool> {
protected:
    DisconnectionPopupTest() {
        RegisterDisconnectionScreen();
        // These screens only need to be known to the manager, so their builders are empty.
        for (const Screen screen : {Screen::DashboardUi, Screen::PostTossUI, Screen::HUD})
            RegisterScreen(screen, [] {});
        GameObject::Create("Assets").Add<AdressableAssetLoader>();
        GameObject::Create("Scenes").Add<PersistentSceneManager>();
        GameObject::Create("Handler").Add<MultiplayerMatchHandler>().SetIsGameStarted(true);
        Scenes::Register(kDashboardScene, [] { AddScreenCanvas("Canvas", Screen::PostTossUI); });
        Scenes::Load(kDashboardScene);
        Step(10);
        // The cause is set before the popup opens, and it later decides between a win and a loss.
        GlobalVariables::hasOpponentLeft = OpponentLeft();
        ScreenManager::Instance->ChangeScreen(Screen::DisconnectionPopup, ScreenType::Additive, true);
        Run(1);
    }

    static bool OpponentLeft() { return GetParam(); }
};

TEST_P(DisconnectionPopupTest, BeforeTheMatchItLeadsBackToTheDashboard) {
    // With the second from the constructor the popup has been up for 2.5 seconds here, and for 3.5
    // after the next run, so it has to close in between.
    Run(1.5);
    EXPECT_EQ(ScreenManager::Instance->GetCurrentScreen(), Screen::DisconnectionPopup);
    Run(1);
    EXPECT_EQ(ScreenManager::Instance->GetCurrentScreen(), Screen::DashboardUi);
    EXPECT_FALSE(MultiplayerMatchHandler::pInstance->IsGameStarted || GlobalVariables::hasOpponentLeft);
}

TEST_P(DisconnectionPopupTest, AMatchThatLoadsMeanwhileIsDecidedByTheFirstCause) {
    ScreenManager::Instance->ChangeScreen(Screen::HUD, ScreenType::Replace, false);
    GameObject& match = GameObject::Create("Match");
    match.Add<GameOverTracker>();
    match.Add<GameCycleManagerMultiplayer>();
    // The popup's time runs out after the match objects exist, so the ending goes to the match and
    // not to the dashboard.
    Run(2.5);
    EXPECT_EQ(GameOverTracker::gameResult, OpponentLeft() ? GameResult::WIN : GameResult::LOSS);
}

INSTANTIATE_TEST_SUITE_P(OpponentLeft, DisconnectionPopupTest, ::testing::Bool());

}  // namespace
}  // namespace brix

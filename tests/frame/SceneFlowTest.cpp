/*
 * Checks which scenes remain loaded as the player moves between menus, tutorials and matches.
 * Empty scenes are registered under the real names, so nothing but the scene manager's own
 * decisions is at work. A test travels through a list of scene names and compares the loaded,
 * current and active scenes. Others hold a load back through allowActivation to see what happens
 * when requests overlap.
 */
#include "FrameTest.h"
#include "engine/render/Light.h"
#include "engine/scene/Scenes.h"
#include "game/frame/effects/LightSwitch.h"
#include "game/frame/scenes/PersistentSceneManager.h"
#include "game/match/room/MultiplayerMatchHandler.h"

namespace brix {
namespace {

/// Empty scenes under the real names, as they stand when start-up has loaded the managers.
class SceneFlowTest : public FrameTest {
protected:
    SceneFlowTest() { Begin(); }

    // Also called once per journey, so each starts from a fresh engine; the scenes are therefore
    // registered and loaded again here.
    void Begin() {
        Restart();
        for (const char* scene : {kInitScene, kMainMenuScene, kCricketSimScene, kMultiplayerMatchScene,
                                  kOnboardingScene, kDashboardScene, kBowlingTutorialScene}) {
            Scenes::Register(scene, [] {});
        }
        Scenes::Register(kPersistentScene, [] { Make<PersistentSceneManager>(); });
        Scenes::Load(kInitScene);
        Scenes::Load(kPersistentScene);
        Step();
    }

    /// A scene's name loads it; with a "-" before it, unloads it.
    void Travel(const std::vector<std::string>& steps) {
        for (const std::string& step : steps) {
            step[0] == '-' ? Manager().UnloadScene(step.substr(1)) : Manager().LoadSceneAdditive(step);
            // Gives a request time to complete before the next one is made; overlapping requests
            // are tested separately.
            Step(3);
        }
    }

    // Looked up on each call because Begin replaces the manager, which would leave a stored
    // reference dangling.
    static PersistentSceneManager& Manager() { return *PersistentSceneManager::Instance; }

    static std::vector<std::string> ScenesInPlay() {
        auto names = Scenes::LoadedNames();
        // The managers' scene stays loaded throughout and would otherwise appear in every expected
        // list.
        std::erase(names, kPersistentScene);
        return names;
    }
};

TEST_F(SceneFlowTest, EachJourneyLeavesTheRightScenesWithTheLastCurrentAndActive) {
    const std::string map = kMainMenuScene, dashboard = kDashboardScene, career = kCricketSimScene,
                      duel = kMultiplayerMatchScene;
    // On the left are the steps, on the right the scenes left loaded. A match stacks on its menu,
    // while a menu or tutorial replaces what was there: dashboard, then duel gives both, and map
    // after that leaves map alone.
    const std::pair<std::vector<std::string>, std::vector<std::string>> journeys[] = {
        {{dashboard}, {dashboard}},
        {{map, kOnboardingScene}, {kOnboardingScene}},
        {{map, kOnboardingScene, map, career}, {map, career}},
        {{map, career, "-" + career}, {map}},
        {{map, career, dashboard}, {dashboard}},
        {{map, dashboard, map}, {map}},
        {{map, kBowlingTutorialScene}, {kBowlingTutorialScene}},
        {{map, kBowlingTutorialScene, map}, {map}},
        {{map, kBowlingTutorialScene, dashboard, duel}, {dashboard, duel}},
        {{dashboard, duel, "-" + duel}, {dashboard}},
        {{dashboard, duel, map}, {map}},
        {{dashboard, duel, map, dashboard}, {dashboard}},
        {{dashboard, duel, kInitScene, map}, {map}},
    };
    for (const auto& [steps, loaded] : journeys) {
        SCOPED_TRACE(testing::PrintToString(steps));
        Begin();
        Travel(steps);
        EXPECT_EQ(ScenesInPlay(), loaded);
        // The scene that arrived last stands at the end of the list, or the menu beneath it once a
        // match is unloaded.
        EXPECT_EQ(Manager().GetCurrentSceneName(), loaded.back());
        EXPECT_EQ(Scenes::Active().name, loaded.back());
    }
}

TEST_F(SceneFlowTest, OfScenesAskedForTogetherOnlyTheLastArrives) {
    Travel({kDashboardScene});
    const auto match = Manager().LoadSceneAdditiveAsync(kMultiplayerMatchScene);
    // Holds the match back so that the menu is requested while it is still pending. Once released
    // it must not appear beside the menu, and asking for the menu twice must not load it twice.
    match->allowActivation = false;
    Manager().LoadMainMenu(kMainMenuScene);
    Manager().LoadMainMenu(kMainMenuScene);
    match->allowActivation = true;
    Step(3);
    EXPECT_THAT(ScenesInPlay(), ElementsAre(kMainMenuScene));
}

TEST_F(SceneFlowTest, AMatchWaitsForItsActivationAndEndsWhenTheCareerMapArrives) {
    auto& match = Make<MultiplayerMatchHandler>();
    // The handler has to outlive the scene changes below, as its flag is read after the last of
    // them.
    match.gameObject->KeepAcrossScenes();
    Travel({kDashboardScene});
    Manager().LoadMainMenu(kDashboardScene);
    Manager().SetMultiplayerGameSceneAsync(Manager().LoadSceneAdditiveAsync(kMultiplayerMatchScene));
    Step(5);
    // Nobody has allowed activation yet, so five frames on the match is still not among the loaded
    // scenes.
    EXPECT_THAT(ScenesInPlay(), ElementsAre(kDashboardScene));
    Manager().GetMultiplayerGameSceneAsync()->allowActivation = true;
    Step();
    // Set by hand so that the arrival of the main menu has a started game to end.
    match.SetIsGameStarted(true);
    Travel({kMainMenuScene});
    EXPECT_FALSE(match.GetIsGameStarted());
}

TEST_F(SceneFlowTest, AMenusLightsAreOffUnderItsMatch) {
    Travel({kDashboardScene});
    // The light is made while the dashboard is the active scene, before the match is loaded on
    // top.
    const auto& light = Make<Light>();
    Make<LightSwitch>();
    Step();
    Travel({kMultiplayerMatchScene});
    EXPECT_FALSE(light.IsEnabled());
    Travel({std::string("-") + kMultiplayerMatchScene});
    EXPECT_TRUE(light.IsEnabled());
}

}  // namespace
}  // namespace brix

/*
 * Registers the career map's scene, built from a starter object and one canvas for the home
 * screen, to which the career top bar and then the reward flights are added.
 */
#include "content/scenes/MainMenuScene.h"

#include "content/screens/ScreenCatalogue.h"
#include "content/screens/economy/TopBars.h"
#include "engine/scene/Scenes.h"
#include "game/frame/scenes/MainMenuStarter.h"
#include "game/frame/scenes/SceneNames.h"

namespace brix {
namespace {

void BuildMainMenuScene() {
    GameObject::Create("MainMenuStarter").Add<MainMenuStarter>();
    GameObject& canvas = AddScreenCanvas("Canvas-MainMenu", Screen::Home);
    AddCareerTopBar(canvas);
    AddRewardFlights(canvas);
}

}  // namespace

void RegisterMainMenuScene() {
    Scenes::Register(kMainMenuScene, &BuildMainMenuScene);
}

}  // namespace brix

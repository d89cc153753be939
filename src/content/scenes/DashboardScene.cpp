/*
 * Builds the dashboard: a starter object, a canvas that opens with the dashboard's screen, and a
 * camera for the avatar shown on it. The camera draws only the avatar's layer and not directly to
 * the screen; the canvas receives it as its world camera. Registering the scene also registers the
 * builders of the dashboard and matchmaking screens.
 */
#include "content/scenes/DashboardScene.h"

#include "content/screens/ScreenCatalogue.h"
#include "content/screens/dashboard/DashboardScreens.h"
#include "content/screens/economy/TopBars.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scenes.h"
#include "game/frame/effects/LightSwitch.h"
#include "game/frame/scenes/MulitplayerDashboardStarter.h"
#include "game/frame/scenes/SceneNames.h"
#include "game/meta/dashboard/MainMenuCameraController.h"
#include "game/meta/dashboard/MultiplayerDashboardCanvas.h"

namespace brix {
namespace {

constexpr float kFieldOfView = 22;

/// Looks at the avatar, who stands at the origin and faces +z.
Camera& AddMenuCamera() {
    auto& rig = GameObject::Create("MenuCameraRig").Add<MainMenuCameraController>();
    rig.ZoomOutToDefaultPos = {0, 1.3F, 6.3F};
    rig.ZoomInToCharacterPos = {0, 1.8F, 3.2F};
    rig.ZoomInToShoesPos = {0, 0.45F, 2.6F};
    // Starts at the zoomed-out stop. The half turn points the view down -z, at the avatar's face,
    // and the tilt of 2.2 degrees lowers it by about 0.24 over 6.3, so it meets him at a height of
    // about 1.06.
    rig.gameObject->SetPosition(rig.ZoomOutToDefaultPos);
    rig.gameObject->SetEulerAngles({2.2F, 180, 0});

    // The camera is a child of the rig, so moving the rig between its stops carries it along.
    auto& camera = rig.gameObject->AddChild("MenuCamera").Add<Camera>();
    camera.fieldOfView = kFieldOfView;
    camera.layers = MaskOf(ui::kAvatarLayer);
    camera.drawsToScreen = false;
    rig.mainMenuCamera = camera;
    return camera;
}

void BuildDashboardScene() {
    GameObject::Create("MulitplayerDashboardStarter").Add<MulitplayerDashboardStarter>();
    GameObject& canvas = AddScreenCanvas("Canvas_MultiplayerDashboard", Screen::DashboardUi);
    canvas.Add<MultiplayerDashboardCanvas>().worldCamera = AddMenuCamera();
    canvas.Add<LightSwitch>();
    AddRewardFlights(canvas);
}

}  // namespace

void RegisterDashboardScene() {
    Scenes::Register(kDashboardScene, &BuildDashboardScene);
    RegisterScreen(Screen::DashboardUi, &ui::BuildDashboard);
    RegisterScreen(Screen::Matchmaking, &ui::BuildMatchmaking);
}

}  // namespace brix

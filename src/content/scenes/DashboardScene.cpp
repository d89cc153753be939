#include "content/scenes/DashboardScene.h"

#include "content/screens/ScreenCatalogue.h"
#include "engine/scene/Scenes.h"
#include "game/frame/scenes/MulitplayerDashboardStarter.h"
#include "game/frame/scenes/SceneNames.h"

namespace brix {
namespace {

void BuildDashboardScene() {
    GameObject::Create("MulitplayerDashboardStarter").Add<MulitplayerDashboardStarter>();
    AddScreenCanvas("Canvas_MultiplayerDashboard", Screen::DashboardUi);
}

}  // namespace

void RegisterDashboardScene() {
    Scenes::Register(kDashboardScene, &BuildDashboardScene);
}

}  // namespace brix

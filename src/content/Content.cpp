#include "content/Content.h"

#include "content/scenes/DashboardScene.h"
#include "content/scenes/InitScene.h"
#include "content/scenes/MainMenuScene.h"
#include "content/scenes/PersistentScene.h"

namespace brix {

void RegisterContent(const NetworkAssetManager& settings) {
    RegisterInitScene(settings);
    RegisterPersistentScene();
    RegisterMainMenuScene();
    RegisterDashboardScene();
}

}  // namespace brix

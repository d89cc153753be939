/*
 * Waits in a coroutine that uses no member of the component, then takes one of two paths,
 * depending on whether the persistent manager exists.
 */
#include "game/frame/startup/PersistentSceneLoader.h"

#include "engine/async/Waits.h"
#include "engine/scene/Scenes.h"
#include "game/backend/session/AccountLoginManager.h"
#include "game/frame/scenes/PersistentSceneManager.h"
#include "game/frame/startup/ProjectSetting.h"

namespace brix {

Task PersistentSceneLoader::LoadPersistentScene() {
    co_await EndOfFrame();
    // Both paths run only once the settings are in force.
    co_await WaitUntil(&ProjectSetting::IsProjectSettingInitialized);
    if (!PersistentSceneManager::Instance) {
        Scenes::Load(kPersistentScene);
    } else {
        AccountLoginManager::Instance->InitOnRestartApp();
    }
}

}  // namespace brix

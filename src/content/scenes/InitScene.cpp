/*
 * Registers the start-up scene, which hands the network settings to the app start and creates the
 * persistent scene loader and the session tracker.
 */
#include "content/scenes/InitScene.h"

#include "engine/scene/Scenes.h"
#include "game/frame/scenes/SceneNames.h"
#include "game/frame/startup/HalvaneAppStart.h"
#include "game/frame/startup/PersistentSceneLoader.h"
#include "game/services/analytics/SessionTracker.h"

namespace brix {
namespace {

void BuildInitScene(const NetworkAssetManager& settings) {
    GameObject::Create("HalvaneAppStart").Add<HalvaneAppStart>().networkAssetManager = settings;
    GameObject::Create("PersistentSceneLoader").Add<PersistentSceneLoader>();
    GameObject::Create("SessionTracker").Add<SessionTracker>();
}

}  // namespace

void RegisterInitScene(const NetworkAssetManager& settings) {
    // Runs at registration, ahead of the scene's own build.
    HalvaneAppStart::PreloadAddresableAssetInit();
    // The settings are captured by copy, as the caller's object may be gone when the scene is
    // built.
    Scenes::Register(kInitScene, Unowned([settings] { BuildInitScene(settings); }));
}

}  // namespace brix

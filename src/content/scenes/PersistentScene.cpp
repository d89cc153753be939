/*
 * Builds the scene that holds the game's managers, one group of objects after another, and hands
 * the builder to Scenes::Register under kPersistentScene. Frame managers, services, audio, quests
 * and backend come from helper functions, while the match handler and GameIntelligence get an
 * object of their own here. The groups share no variables, so the order of the calls is the one
 * thing that ties them together.
 */
#include "content/scenes/PersistentScene.h"

#include "content/scenes/AudioManagers.h"
#include "content/scenes/BackendManagers.h"
#include "content/scenes/QuestManagers.h"
#include "content/scenes/ServiceManagers.h"
#include "content/screens/debug/DebugPanel.h"
#include "content/screens/loading/LoadingScreen.h"
#include "engine/scene/Scenes.h"
#include "game/delivery/bowler/GameIntelligence.h"
#include "game/frame/assets/AdressableAssetLoader.h"
#include "game/frame/effects/GlobalFrameRate.h"
#include "game/frame/effects/GlobalLightSettings.h"
#include "game/frame/effects/HapticsManager.h"
#include "game/frame/scenes/HalvanePrefabLoader.h"
#include "game/frame/scenes/MinimiseTimer.h"
#include "game/frame/scenes/PersistentSceneManager.h"
#include "game/match/room/MultiplayerMatchHandler.h"

namespace brix {
namespace {

void AddFrameManagers() {
    GameObject::Create("PersistentSceneManager").Add<PersistentSceneManager>();
    GameObject::Create("AssetLoader").Add<AdressableAssetLoader>();
    // Its list stays empty: a copy would join the init scene, and die with it.
    GameObject::Create("PrefabLoader").Add<HalvanePrefabLoader>();

    // These four share one object, so whatever is done to that object affects them all.
    GameObject& device = GameObject::Create("Device");
    device.Add<Tamber::MinimiseTimer>();
    device.Add<HapticsManager>();
    device.Add<GlobalFrameRate>();
    device.Add<GlobalLightSettings>();
}

/// Components come to life in the order in which they are added here.
void BuildPersistentScene() {
    // A new manager belongs below the ones it relies on while it comes to life.
    AddFrameManagers();
    AddDebugPanel();
    AddServiceManagers();
    AddAudioManagers();
    AddLoadingScreen();
    GameObject::Create("MultiplayerMatchHandler").Add<MultiplayerMatchHandler>();
    GameObject::Create("GameIntelligence").Add<GameIntelligence>();
    AddQuestManagers();
    AddBackendManagers();
}

}  // namespace

void RegisterPersistentScene() {
    Scenes::Register(kPersistentScene, &BuildPersistentScene);
}

}  // namespace brix

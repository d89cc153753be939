/*
 * Follows the current scene through load and unload events and decides what each arrival removes.
 * Loads are only requested here; the change takes effect in OnSceneLoaded, which records the new
 * scene, makes it active and unloads what kArrivals names for it. When a match scene is unloaded
 * while still current, OnSceneUnloaded makes its menu current again.
 */
#include "game/frame/scenes/PersistentSceneManager.h"

#include <algorithm>

#include "engine/core/Diagnostics.h"
#include "engine/scene/Scenes.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/loading/LoadingScreenUi.h"
#include "game/frame/state/GlobalVariables.h"
#include "game/match/room/MultiplayerMatchHandler.h"

namespace brix {
namespace {

/// What the arrival of a scene that the player sees unloads.
struct Arrival {
    std::string_view scene;
    std::vector<std::string_view> replaces;  ///< The current scene goes if it is one of these.
    // Unloaded when the current scene is not in the list above; null means that nothing is.
    const char* otherwise = nullptr;
};

// If the dashboard arrives while onboarding is current, onboarding goes; if it arrives from the
// init scene, which is not in its list, the fallback removes the init scene. The single-player
// match removes nothing, so the career map stays loaded beneath it.
const Arrival kArrivals[] = {
    {kBowlingTutorialScene, {kMainMenuScene}},
    {kDashboardScene,
     {kMultiplayerMatchScene, kCricketSimScene, kMainMenuScene, kOnboardingScene, kBowlingTutorialScene},
     kInitScene},
    {kMainMenuScene,
     {kMultiplayerMatchScene, kCricketSimScene, kDashboardScene, kOnboardingScene, kBowlingTutorialScene},
     kInitScene},
    {kMultiplayerMatchScene, {kOnboardingScene}},
    {kCricketSimScene, {}},
    {kOnboardingScene, {}, kMainMenuScene},
};

}  // namespace

void PersistentSceneManager::OnEnable() {
    Listen(this, Scenes::Loaded(), &PersistentSceneManager::OnSceneLoaded);
    Listen(this, Scenes::Unloaded(), &PersistentSceneManager::OnSceneUnloaded);
}

std::shared_ptr<SceneOperation> PersistentSceneManager::LoadSceneAdditiveAsync(const std::string& sceneName) {
    auto load = Scenes::Load(sceneName);
    // The earlier load is cancelled only once the new one exists, so an unknown name leaves it
    // running.
    if (load) Scenes::Cancel(std::exchange(latestLoad, load));
    return load;
}

void PersistentSceneManager::SetMultiplayerGameSceneAsync(std::shared_ptr<SceneOperation> operation) {
    multiplayerGameSceneAsync = std::move(operation);
    if (multiplayerGameSceneAsync) multiplayerGameSceneAsync->allowActivation = false;
}

void PersistentSceneManager::LoadMainMenu(const std::string& sceneName) {
    if (Scenes::IsLoaded(sceneName)) return;
    LoadSceneAdditive(sceneName);
    if (sceneName == kDashboardScene) GlobalVariables::IsPlayerComingFromAuthScreen = true;
}

void PersistentSceneManager::UnloadScene(const std::string& sceneName) {
    // The cover is requested before the unloading starts, so that it can hide the change.
    if (LoadingScreenUi::Instance) LoadingScreenUi::Instance->ShowLoadingScreen(sceneName);
    EngineLog::Info("UnloadScene: " + sceneName);
    Scenes::Unload(sceneName);
}

void PersistentSceneManager::UnloadInitSceneIfAvailable() {
    if (IsItInitScene()) UnloadScene(kInitScene);
}

void PersistentSceneManager::UnloadAllActiveSceneOnLoadInitScene() {
    // Works on a list of names taken beforehand, so unloading does not alter what the loop walks
    // over.
    for (const std::string& sceneName : GetAllActiveSceneName()) {
        if (sceneName != kPersistentScene && sceneName != kInitScene) UnloadScene(sceneName);
    }
}

std::vector<std::string> PersistentSceneManager::GetAllActiveSceneName() const {
    return Scenes::LoadedNames();
}

bool PersistentSceneManager::IsItInitScene() const {
    return Scenes::IsLoaded(kInitScene);
}

void PersistentSceneManager::OnSceneLoaded(const std::string& sceneName) {
    // Must change before anything is unloaded: OnSceneUnloaded compares against it, and a match
    // that has just been left would otherwise count as current and bring its menu back.
    const std::string left = std::exchange(currentSceneName, sceneName);
    if (sceneName == kInitScene) UnloadAllActiveSceneOnLoadInitScene();

    const Arrival* arrival = std::ranges::find(kArrivals, sceneName, &Arrival::scene);
    // A scene without a table entry, such as the init scene, is recorded as current but not made
    // active here.
    if (arrival == std::end(kArrivals)) return;
    Scenes::SetActive(sceneName);
    if (std::ranges::count(arrival->replaces, left) > 0) {
        UnloadScene(left);
    } else if (arrival->otherwise) {
        UnloadScene(arrival->otherwise);
    }
    // The table has already unloaded the match itself; this also removes the dashboard that lay
    // beneath it.
    if (sceneName == kMainMenuScene && left == kMultiplayerMatchScene) AbandonMultiplayerMatch();
    // Likewise, going from a single-player match to the dashboard leaves the career map behind, so
    // it goes too.
    if (sceneName == kDashboardScene && left == kCricketSimScene) UnloadScene(kMainMenuScene);
}

/// The career map has arrived over a running match, as when the player chooses to play offline during maintenance.
void PersistentSceneManager::AbandonMultiplayerMatch() {
    if (const auto handler = MultiplayerMatchHandler::pInstance) {
        handler->LeaveRoom();
        handler->SetIsGameStarted(false);
    }
    UnloadScene(kDashboardScene);
}

void PersistentSceneManager::OnSceneUnloaded(const std::string& sceneName) {
    // Holds only if the match ended with no other scene arriving; otherwise the newcomer is
    // current and stays so.
    if (sceneName == kCricketSimScene && currentSceneName == sceneName) ReturnTo(kMainMenuScene);
    if (sceneName == kMultiplayerMatchScene && currentSceneName == sceneName) ReturnTo(kDashboardScene);
    EngineLog::Info("PersistentSceneManager, OnSceneUnloaded, Scene name: " + sceneName);
}

void PersistentSceneManager::ReturnTo(const char* menuScene) {
    currentSceneName = menuScene;
    Scenes::SetActive(menuScene);
}

}  // namespace brix

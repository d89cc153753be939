#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/frame/scenes/SceneNames.h"

namespace brix {

struct SceneOperation;

/// Knows which scene is current. Scenes load on top of each other; whenever one arrives, this makes it the active one
/// and unloads the scene that the player has left. A menu stays loaded under its match.
class PersistentSceneManager : public Component {
public:
    static inline Ref<PersistentSceneManager> Instance;

    void LoadSceneAdditive(const std::string& sceneName) { LoadSceneAdditiveAsync(sceneName); }
    /// The caller may hold back the scene's activation. Null for an unknown scene. The player goes to one place at a
    /// time: a scene that is still on its way is given up.
    std::shared_ptr<SceneOperation> LoadSceneAdditiveAsync(const std::string& sceneName);
    /// Keeps the two-player match's load, and holds back its activation until the match flow allows it.
    void SetMultiplayerGameSceneAsync(std::shared_ptr<SceneOperation> operation);
    const std::shared_ptr<SceneOperation>& GetMultiplayerGameSceneAsync() const { return multiplayerGameSceneAsync; }
    /// Loads a menu scene unless it is loaded already.
    void LoadMainMenu(const std::string& sceneName);
    void LoadBowlingTutoial() { LoadSceneAdditive(kMainMenuScene); }

    /// Also lets the loading screen cover the change, for the scenes that need it.
    void UnloadScene(const std::string& sceneName);
    void UnloadInitSceneIfAvailable();
    void UnloadAllActiveSceneOnLoadInitScene();

    std::vector<std::string> GetAllActiveSceneName() const;
    const std::string& GetCurrentSceneName() const { return currentSceneName; }
    /// The "main menu" here is the dashboard, and the "saga map" the career map.
    bool IsItMainMenuScene() const { return currentSceneName == kDashboardScene; }
    bool IsItSagaMapScene() const { return currentSceneName == kMainMenuScene; }
    bool IsItInitScene() const;

private:
    void OnCreate() override { Instance = this; }
    void OnEnable() override;
    void OnSceneLoaded(const std::string& sceneName);
    void OnSceneUnloaded(const std::string& sceneName);
    void AbandonMultiplayerMatch();
    void ReturnTo(const char* menuScene);

    std::string currentSceneName;
    std::shared_ptr<SceneOperation> latestLoad;
    std::shared_ptr<SceneOperation> multiplayerGameSceneAsync;
};

}  // namespace brix

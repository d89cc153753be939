#pragma once

#include "game/frame/scenes/PersistentSceneManager.h"
#include "game/frame/screens/ScreenManager.h"

/// Where the player is, as the start-up and the sign-in ask it.
namespace brix::PlayerPlace {

inline bool IsStartScene() {
    return PersistentSceneManager::Instance->IsItInitScene();
}
inline bool IsCareerMap() {
    return PersistentSceneManager::Instance->IsItSagaMapScene();
}
inline bool IsDashboard() {
    return PersistentSceneManager::Instance->IsItMainMenuScene();
}
/// On the career map or in the career match over it, where the map stays loaded and so is never loaded again.
inline bool IsOnOrOverCareerMap() {
    return IsCareerMap() || PersistentSceneManager::Instance->GetCurrentSceneName() == kCricketSimScene;
}
/// On the career map with nothing opened on it, a level above all: a match may be on its way from there.
inline bool IsIdleOnCareerMap() {
    const bool isAnythingOpen = ScreenManager::Instance && ScreenManager::Instance->GetCurrentScreen() != Screen::Home;
    return IsCareerMap() && !isAnythingOpen;
}

/// The origin that the sign-in's analytics report.
inline const char* SignInOrigin() {
    return IsStartScene() ? "splash_screen" : "multiplayer";
}

}  // namespace brix::PlayerPlace

#pragma once

#include "game/frame/scenes/PersistentSceneManager.h"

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

/// The origin that the sign-in's analytics report.
inline const char* SignInOrigin() {
    return IsStartScene() ? "splash_screen" : "multiplayer";
}

}  // namespace brix::PlayerPlace

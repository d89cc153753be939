/*
 * Freezes game time while the popup is enabled and restores it on the way out, whether the player
 * resumes the match or leaves for the home screen.
 */
#include "game/match/screens/GamePause.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "game/frame/scenes/PersistentSceneManager.h"
#include "game/frame/screens/ScreenManager.h"
#include "game/services/analytics/AllAnalyticsManager.h"

namespace brix {

void GamePause::OnEnable() {
    Time::SetScale(0);
}

// Restores the time scale however the popup is closed, not just through its buttons. The object is
// destroyed too, so a popup is not reused once disabled.
void GamePause::OnDisable() {
    Time::SetScale(1);
    gameObject->Destroy();
}

void GamePause::Resume() {
    Time::SetScale(1);
    ScreenManager::Instance->CloseScreenOf(*gameObject);
    AllAnalyticsManager::RecordGamePausePopup("resume");
}

void GamePause::LevelSelect() {
    PersistentSceneManager::Instance->UnloadScene(kCricketSimScene);
    ScreenManager::Instance->ChangeScreen(Screen::Home, ScreenType::Replace, true);
    Time::SetScale(1);
    AllAnalyticsManager::RecordGamePausePopup("level_select");
}

}  // namespace brix

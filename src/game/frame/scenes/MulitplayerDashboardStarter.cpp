/*
 * Clears the game mode on creation and, if isComingFromInitScene is set, destroys the sign-in
 * interface after a tenth of a second of real time.
 */
#include "game/frame/scenes/MulitplayerDashboardStarter.h"

#include "engine/async/Waits.h"
#include "game/backend/session/AccountLoginManager.h"
#include "game/frame/state/GlobalVariables.h"

namespace brix {

void MulitplayerDashboardStarter::OnCreate() {
    Instance = this;
    GlobalVariables::SetGameMode(GameMode::None);
}

void MulitplayerDashboardStarter::InitializeMultiplayerDashboard() {
    if (isComingFromInitScene) ShowDashboard();
}

// Static, so the wait uses nothing of this component once it has begun.
Task MulitplayerDashboardStarter::ShowDashboard() {
    constexpr float kSignInLingerSeconds = 0.1F;
    co_await RealSeconds(kSignInLingerSeconds);
    if (AccountLoginManager::Instance) AccountLoginManager::Instance->DestroyLoginUI();
}

}  // namespace brix

/*
 * Shows and closes the account prompts by forwarding to one MultiplayerAccountHandlerUI, which is
 * built from loginUITemplate on first use and kept until DestroyLoginUI. The calls that show or
 * close a single prompt go through GetLoginUI, so even closing one builds the UI when there is
 * none. The two queries and DestroyLoginUI look at the stored reference instead and leave it
 * absent.
 */
#include "engine/scene/GameObject.h"
#include "game/backend/session/AccountLoginManager.h"
#include "game/meta/account/MultiplayerAccountHandlerUI.h"

namespace brix {

// The returned reference holds only until DestroyLoginUI, so fetch it anew for each use instead of
// keeping it.
MultiplayerAccountHandlerUI& AccountLoginManager::GetLoginUI() {
    if (!multiplayerAccountHandlerUI) {
        multiplayerAccountHandlerUI = Instantiate(loginUITemplate, gameObject.Get()).Get<MultiplayerAccountHandlerUI>();
    }
    return *multiplayerAccountHandlerUI;
}

void AccountLoginManager::DestroyLoginUI() {
    if (multiplayerAccountHandlerUI) multiplayerAccountHandlerUI->gameObject->Destroy();
    // With the reference cleared, the next GetLoginUI builds a fresh UI.
    multiplayerAccountHandlerUI = nullptr;
}

// Asking must not build the UI: without one no prompt can be up, so the answer is false.
bool AccountLoginManager::IsForeceUpdateEnable() const {
    return multiplayerAccountHandlerUI && multiplayerAccountHandlerUI->IsForceUpdateEnable();
}

bool AccountLoginManager::IsMaintainenceEnable() const {
    return multiplayerAccountHandlerUI && multiplayerAccountHandlerUI->IsMaintainenceEnable();
}

void AccountLoginManager::InitLoginPrompt() {
    GetLoginUI().ShowLoginPrompt();
}
void AccountLoginManager::DestroyGoogleLoginPrompt() {
    GetLoginUI().DestroyGoogleLoginPrompt();
}
void AccountLoginManager::ShowNetworkErrorPrompt() {
    GetLoginUI().ShowNetworkErrorPrompt();
}
void AccountLoginManager::DestroyNetworkErrorPrompt() {
    GetLoginUI().DestroyNoNetworkPrompt();
}
void AccountLoginManager::ShowTermSAndConditionPrompt() {
    GetLoginUI().ShowTermsAndConditionPrompt();
}
void AccountLoginManager::DestroyTermSAndConditionPrompt() {
    GetLoginUI().DestroyTermsAndConditionPrompt();
}
void AccountLoginManager::ShowAppMaintenencePrompt(const MaintienceStatusServerInfo& info) {
    GetLoginUI().ShowAppMaintenencePopUp(info);
}
void AccountLoginManager::DestroyAppMaintenencePopUp() {
    GetLoginUI().DestroyAppMaintenencePopUp();
}
void AccountLoginManager::ShowForceUpdatePrompt() {
    GetLoginUI().ShowAppUpdatePopUp();
}
void AccountLoginManager::ShowSignOutConfirmPrompt() {
    GetLoginUI().ShowSignOutConfirmPrompt();
}
void AccountLoginManager::DestroySignOutConfirmPrompt() {
    GetLoginUI().DestroySignOutPrompt();
}
void AccountLoginManager::ShowRefferalPrompt() {
    GetLoginUI().ShowRefferalPrompt();
}
void AccountLoginManager::DestroyPefferalPopupPrompt() {
    GetLoginUI().DestroyPefferalPopupPrompt();
}

}  // namespace brix

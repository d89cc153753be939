#include "game/meta/account/SignOutConfirmPopUp.h"

#include "game/backend/session/AccountLoginManager.h"

namespace brix {

void SignOutConfirmPopUp::YesSignOut() {
    AccountLoginManager::Instance->DestroySignOutConfirmPrompt();
    AccountLoginManager::Instance->OnSignOut();
    // TODO(AllAnalyticsManager): RecordLogoutPopUp("logout")
}

void SignOutConfirmPopUp::CancelSignOut() {
    // TODO(AllAnalyticsManager): RecordLogoutPopUp("cancel")
    AccountLoginManager::Instance->DestroySignOutConfirmPrompt();
}

}  // namespace brix

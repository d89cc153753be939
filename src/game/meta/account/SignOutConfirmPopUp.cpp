/*
 * Either answer removes the prompt through the login manager and is recorded for analytics; yes
 * also signs out, once the prompt's removal has been requested.
 */
#include "game/meta/account/SignOutConfirmPopUp.h"

#include "game/backend/session/AccountLoginManager.h"
#include "game/services/analytics/AllAnalyticsManager.h"

namespace brix {

void SignOutConfirmPopUp::YesSignOut() {
    AccountLoginManager::Instance->DestroySignOutConfirmPrompt();
    AccountLoginManager::Instance->OnSignOut();
    AllAnalyticsManager::RecordLogoutPopUp("logout");
}

void SignOutConfirmPopUp::CancelSignOut() {
    AllAnalyticsManager::RecordLogoutPopUp("cancel");
    AccountLoginManager::Instance->DestroySignOutConfirmPrompt();
}

}  // namespace brix

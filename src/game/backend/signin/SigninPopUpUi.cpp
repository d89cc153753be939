/*
 * Passes the two buttons of the sign-in prompt on to the login manager and to analytics. Once the
 * player has skipped, both buttons are dead.
 */
#include "game/backend/signin/SigninPopUpUi.h"

#include <utility>

#include "game/backend/session/AccountLoginManager.h"
#include "game/backend/session/PlayerPlace.h"
#include "game/frame/state/GlobalVariables.h"
#include "game/meta/career/CareerMapUi.h"
#include "game/services/analytics/AllAnalyticsManager.h"

namespace brix {

void SigninPopUpUi::OnCreate() {
    GlobalVariables::IsPlayerDoingSignOut = false;
}

void SigninPopUpUi::OnClickGoogleSignin() {
    if (isSkipped) return;
    AllAnalyticsManager::RecordGoogleSignInClick(PlayerPlace::SignInOrigin());
    AccountLoginManager::Instance->OnGoogleSignin();
}

void SigninPopUpUi::OnClickSkipSignin() {
    // Sets the flag and tests its old value in one step, so a double tap skips, and is recorded,
    // only once.
    if (std::exchange(isSkipped, true)) return;
    if (PlayerPlace::IsCareerMap()) {
        // Set even when the map's UI does not exist at this moment.
        GlobalVariables::SkipCareermapMvpStep1 = true;
        if (CareerMapUi::Instance) CareerMapUi::Instance->SkipMultiplayerTutorial();
    }
    AccountLoginManager::Instance->OnSkipSignin();
    AllAnalyticsManager::RecordGoogleSignInSkip(PlayerPlace::SignInOrigin());
}

}  // namespace brix

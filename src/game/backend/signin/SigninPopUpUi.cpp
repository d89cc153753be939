#include "game/backend/signin/SigninPopUpUi.h"

#include "game/backend/session/AccountLoginManager.h"
#include "game/backend/session/PlayerPlace.h"
#include "game/frame/state/GlobalVariables.h"
#include "game/services/analytics/AllAnalyticsManager.h"

namespace brix {

void SigninPopUpUi::OnCreate() {
    GlobalVariables::IsPlayerDoingSignOut = false;
}

void SigninPopUpUi::OnClickGoogleSignin() {
    AllAnalyticsManager::RecordGoogleSignInClick(PlayerPlace::SignInOrigin());
    AccountLoginManager::Instance->OnGoogleSignin();
}

void SigninPopUpUi::OnClickSkipSignin() {
    if (PlayerPlace::IsCareerMap()) {
        GlobalVariables::SkipCareermapMvpStep1 = true;
        // TODO(CareerMapUi): SkipMultiplayerTutorial(), when the map exists
    }
    AccountLoginManager::Instance->OnSkipSignin();
    AllAnalyticsManager::RecordGoogleSignInSkip(PlayerPlace::SignInOrigin());
}

}  // namespace brix

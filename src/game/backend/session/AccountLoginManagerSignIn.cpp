/*
 * Signs the player in and out and keeps the stored sign-in record in step. Init either shows the
 * login prompt or goes straight to OnGoogleSignin, which asks the service, or uses the device id
 * where there is none. Both ways meet in SignInAs, which saves the record and moves on to
 * authentication, and AuthSuccess then completes the record with what the server returned.
 * Sign-out clears the record before it asks the service, then returns to the career map.
 */
#include <utility>

#include "game/backend/gateway/HalvaneApiWrapper.h"
#include "game/backend/model/HalvServerDataCache.h"
#include "game/backend/session/AccountLoginManager.h"
#include "game/backend/session/InitServerHandler.h"
#include "game/backend/session/PlayerPlace.h"
#include "game/backend/signin/AuthManager.h"
#include "game/frame/audio/HalvAudioContainer.h"
#include "game/frame/loading/LoadingScreenUi.h"
#include "game/frame/state/GlobalVariables.h"
#include "game/frame/util/HalvaneUtils.h"
#include "game/frame/util/StringExtensions.h"
#include "game/services/analytics/AllAnalyticsManager.h"
#include "game/services/android/ToastManager.h"

namespace brix {
namespace {

// Limit for the shortened name, which RequestUpdateName later sends to the server.
constexpr int kShortNameLength = 9;
constexpr char kDeviceAccountMail[] = "device@brix.invalid";

}  // namespace

void AccountLoginManager::Init() {
    didGoogleSignInTriggered = false;
    // Reading the flag also zeroes it, so a request from the settings skips the prompt for one
    // pass only.
    const bool skipsPrompt = std::exchange(startupSignInIinformation.IsPlayerSignInFromSetting, 0) == 1;
    if (IsPlayerSignedIn() || skipsPrompt) return OnGoogleSignin();
    didGoogleSignInTriggered = true;
    InitLoginPrompt();
    InitServerHandler::RecordLoadingStep("sign_in_trigger");
    AllAnalyticsManager::RecordGoogleSignInTrigger(PlayerPlace::SignInOrigin());
}

bool AccountLoginManager::IsPlayerSignedIn() {
    startupSignInIinformation.Init();
    return IsPlayerSignedInToAccount();
}

void AccountLoginManager::OnGoogleSignin() {
    // Without a network no sign-in is tried: the player gets a toast and the pass ends on the
    // career map.
    if (!HalvaneUtils::IsNetworkAvailable()) {
        ToastManager::ShowToastToUser(ToastMessageType::INTERNET_NOT_AVAILABLE);
        return GoToCareerMap(true);
    }
    if (GoogleSignInManager::HasService()) {
        // Both marks are set before the call, so an answer that arrives during it is already
        // recognised.
        isAwaitingSignInService = true;
        isSigningIn = true;
        googleSignInManager->GoogleSignin({this, &AccountLoginManager::OnServiceSignIn});
    } else {
        SignInAs(GetDeviceId(), kDeviceAccountMail);
    }
    InitServerHandler::RecordLoadingStep("sign_in_complete");
    // Only a sign-in that followed the prompt is recorded here, and only once, since the exchange
    // clears the mark. A silent one leaves it false.
    if (std::exchange(didGoogleSignInTriggered, false)) {
        AllAnalyticsManager::RecordGoogleSignInCompleted(PlayerPlace::SignInOrigin());
    }
}

// Handles answers and unasked notices alike. The waiting mark is used up first, even if the pass
// has ended and the rest is skipped. A failure clears the record and leads to the career map, or
// to the prompt if the player is already there. A sign-in whose id is blank also ends at the
// prompt, while a notice without a usable id changes nothing on screen.
void AccountLoginManager::OnServiceSignIn(GoogleSigninStatus status, GoogleSigninSuccesStatus success) {
    const bool isAnswer = std::exchange(isAwaitingSignInService, false);
    if (!isSigningIn) return;
    const std::string playerId = GoogleSignInManager::GetPlayerId();
    if (success == GoogleSigninSuccesStatus::Faillure) {
        startupSignInIinformation.ResetData();
        if (!PlayerPlace::IsCareerMap()) return GoToCareerMap(true);
    } else if (status == GoogleSigninStatus::SigninIn && !StringExtensions::Trim(playerId).empty()) {
        GlobalVariables::userGoogleFullName = GoogleSignInManager::GetPlayerName();
        GlobalVariables::userShortGoogleName =
            HalvaneUtils::ShortenString(GlobalVariables::userGoogleFullName, kShortNameLength);
        return SignInAs(playerId, GoogleSignInManager::GetEmailId());
    }
    // A silent sign-in has shown no prompt, and would leave the player on the loading screen.
    if (isAnswer) InitLoginPrompt();
}

void AccountLoginManager::SignInAs(const std::string& playerId, const std::string& mail) {
    ActivateLoadingScreen();
    startupSignInIinformation.SetPlayerID(playerId);
    startupSignInIinformation.SetMaiId(mail);
    startupSignInIinformation.SetSignInStatus(SignInStatus::Signin);
    startupSignInIinformation.SetSignInMode(SignInMode::GoogleSigninMode);
    DestroyGoogleLoginPrompt();
    SignInProcessDone();
}

void AccountLoginManager::SignInProcessDone() {
    LoadingScreenUi::Instance->DisableOnboardingScreen();
    // Saved before the branches, because a reconnect runs Init again, which reads the stored
    // record and then signs in without a prompt.
    startupSignInIinformation.SaveSignInInformation();
    HalvaneApiWrapper& gateway = *HalvaneApiWrapper::Instance;
    if (gateway.IsMaintainenceEnabled) {
        GoToCareerMap(true);
    } else if (gateway.IsClientConnected()) {
        AuthManager::ReadyForAuthentication();
    } else {
        gateway.ReConnecteToServer();  // The connection starts the server check anew, which leads back here.
    }
}

// An empty player id from the server means a guest: the mode set in SignInAs is replaced by
// GuestMode, while the id already in the record stays.
void AccountLoginManager::AuthSuccess() {
    const HalvServerDataCache& model = *HalvServerDataCache::Insatnce;
    const bool isGuest = model.playerid.empty();
    startupSignInIinformation.SetRid(model.rid);
    if (!isGuest) startupSignInIinformation.SetPlayerID(model.playerid);
    startupSignInIinformation.SetSignInMode(isGuest ? SignInMode::GuestMode : SignInMode::GoogleSigninMode);
    startupSignInIinformation.SaveSignInInformation();
}

void AccountLoginManager::OnSkipSignin() {
    if (PlayerPlace::IsCareerMap() && HalvAudioContainer::Instance) {
        HalvAudioContainer::Instance->PlayMusicWithDelay(HalvAudioClip::AUDIO_CLIP_HOME_SCREEN_MUSIC);
    }
    GoToCareerMap(true);
}

void AccountLoginManager::OnSignOut() {
    Sounds::StopMusic(HalvAudioClip::AUDIO_CLIP_HOME_SCREEN_MUSIC);
    LoadingScreenUi::Instance->ShowloadingBackground();
    LoadingScreenUi::Instance->EnableLoadingTextHolder();
    startupSignInIinformation.ResetData();
    isAwaitingSignInService = true;
    googleSignInManager->GoogleSignOut({this, &AccountLoginManager::OnServiceSignOut});
}

// An answer to OnSignOut counts even when it reports a failure. An unasked notice counts only if
// it reports a successful sign-out.
void AccountLoginManager::OnServiceSignOut(GoogleSigninStatus status, GoogleSigninSuccesStatus success) {
    // Whatever the service answers, the stored record is signed out.
    const bool isAnswer = std::exchange(isAwaitingSignInService, false);
    if (isAnswer || (status == GoogleSigninStatus::SinginOut && success == GoogleSigninSuccesStatus::Success)) {
        GoToCareerMapSceneOnSignOut();
    }
}

void AccountLoginManager::GoToCareerMapSceneOnSignOut() {
    GlobalVariables::IsPlayerDoingSignOut = true;
    GoToCareerMap(false);
}

}  // namespace brix

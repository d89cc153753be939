/*
 * Passes sign-in and sign-out on to the platform's sign-in kit and reports the outcome through one
 * stored callback. A call that finds the wanted state already reached answers at once; otherwise
 * the answer comes with the kit's next signal. A new call replaces the callback of the one before.
 */
#include "game/backend/signin/GoogleSignInManager.h"

#include "engine/core/Services.h"
#include "engine/kits/SignInKit.h"
#include "game/services/analytics/AllAnalyticsManager.h"

namespace brix {
namespace {

SignInKit& Kit() {
    return Services::Get<SignInKit>();
}

}  // namespace

bool GoogleSignInManager::HasService() {
    return Services::Find<SignInKit>() != nullptr;
}

bool GoogleSignInManager::IsGoogleSignedIn() {
    return HasService() && Kit().IsSignedIn();
}

std::string GoogleSignInManager::GetPlayerName() {
    return Kit().DisplayName();
}

std::string GoogleSignInManager::GetPlayerId() {
    return Kit().PlayerId();
}

std::string GoogleSignInManager::GetEmailId() {
    return Kit().Email();
}

void GoogleSignInManager::OnCreate() {
    if (!HasService()) return;
    // The listeners are added before OnStart initialises the kit, so an automatic sign-in cannot
    // finish unheard.
    Kit().signedInChanged.Add(this, &GoogleSignInManager::OnSignedInChanged);
    Kit().signInFailed.Add(this, [this] { Complete(GoogleSigninSuccesStatus::Faillure); });
}

void GoogleSignInManager::OnStart() {
    if (HasService()) Kit().Initialize({cloudSaveEnabled, autoSignIn, autoCloudLoad});
}

void GoogleSignInManager::GoogleSignin(Completion onComplete) {
    OnComplete = std::move(onComplete);
    if (IsGoogleSignedIn()) return Complete(GoogleSigninSuccesStatus::Success);
    Kit().SignIn();
}

void GoogleSignInManager::GoogleSignOut(Completion onComplete) {
    OnComplete = std::move(onComplete);
    if (!IsGoogleSignedIn()) return Complete(GoogleSigninSuccesStatus::Success);
    Kit().SignOut();
}

void GoogleSignInManager::OnSignedInChanged() {
    // The kit can report a change before anyone has asked for one, and then there is no callback
    // to tell.
    if (!OnComplete) return;
    Complete(GoogleSigninSuccesStatus::Success);
    AllAnalyticsManager::RecordUserProperties();
}

void GoogleSignInManager::Complete(GoogleSigninSuccesStatus success) const {
    // The status is read from the kit at this moment: a completed sign-out reports SinginOut
    // together with Success.
    OnComplete(IsGoogleSignedIn() ? GoogleSigninStatus::SigninIn : GoogleSigninStatus::SinginOut, success);
}

}  // namespace brix

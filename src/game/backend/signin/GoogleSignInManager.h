#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace brix {

enum class GoogleSigninStatus { SigninIn = 0, SinginOut = 1 };
enum class GoogleSigninSuccesStatus { Success = 0, Faillure = 1 };

/// Turns the sign-in kit's notices into one completion callback. The callback stays stored, so it also hears what the
/// kit says later of its own accord.
class GoogleSignInManager : public Component {
public:
    using Completion = Action<GoogleSigninStatus, GoogleSigninSuccesStatus>;

    bool cloudSaveEnabled = true;
    bool autoSignIn = true;
    bool autoCloudLoad = true;

    /// Without a sign-in service the player is known by the device's id, and nobody is signed in here.
    static bool HasService();
    static bool IsGoogleSignedIn();
    static std::string GetPlayerName();
    static std::string GetPlayerId();
    static std::string GetEmailId();

    void GoogleSignin(Completion onComplete);
    void GoogleSignOut(Completion onComplete);

private:
    void OnCreate() override;
    void OnStart() override;

    void OnSignedInChanged();
    void Complete(GoogleSigninSuccesStatus success) const;

    Completion OnComplete;
};

}  // namespace brix

#pragma once

#include <string>

namespace brix {

enum class SignInStatus { SignOut = 0, Signin = 1 };
enum class SignInMode { NoMode = 0, GuestMode = 1, GoogleSigninMode = 2 };

/// Who is signed in. It outlives the run as JSON in an encrypted preference.
struct SignInInformation {
    SignInStatus signInStatus = SignInStatus::SignOut;
    SignInMode signInMode = SignInMode::NoMode;
    std::string PlayerID;
    int Rid = 0;  ///< The account's relationship id; 0 while unknown.
    std::string EmailId;

    /// A record that is missing or cannot be read is signed out.
    static SignInInformation GetSignInInformation();
    void SaveSigninInformation() const;
};

/// The identity that the account check presents.
using PlayerAuthInfo = SignInInformation;

/// The sign-in state of this run. Changes reach the stored record when they are saved.
class StartupSignInIinformation {
public:
    int IsPlayerSignInFromSetting = 0;  ///< 1 signs in without the prompt, once.
    PlayerAuthInfo playerAuthInfo;

    void Init() { playerAuthInfo = SignInInformation::GetSignInInformation(); }
    bool IsSignedIn() const { return playerAuthInfo.signInStatus == SignInStatus::Signin; }

    void SetSignInStatus(SignInStatus status) { playerAuthInfo.signInStatus = status; }
    void SetSignInMode(SignInMode mode) { playerAuthInfo.signInMode = mode; }
    void SetPlayerID(const std::string& id) { playerAuthInfo.PlayerID = id; }
    void SetRid(int rid) { playerAuthInfo.Rid = rid; }
    /// Ignores a blank address.
    void SetMaiId(const std::string& mail);

    void SaveSignInInformation() const { playerAuthInfo.SaveSigninInformation(); }
    /// Signs out, and saves.
    void ResetData();
};

}  // namespace brix

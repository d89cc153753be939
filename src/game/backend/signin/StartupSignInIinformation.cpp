/*
 * Loads and saves the sign-in record as JSON, and guards the changes to it that need more than an
 * assignment.
 */
#include "game/backend/signin/StartupSignInIinformation.h"

#include "game/backend/records/JsonRecord.h"
#include "game/frame/storage/PlayerPrefWrapper.h"
#include "game/frame/util/StringExtensions.h"

namespace brix {

BRIX_JSON_RECORD(SignInInformation, signInStatus, signInMode, PlayerID, Rid, EmailId)

SignInInformation SignInInformation::GetSignInInformation() {
    const std::string text = PlayerPrefWrapper::GetSecurePlayerPrefsString(PlayerPrefKeys::SignInStatus);
    return HalvNetSerializer::GetJsonStruct<SignInInformation>(text).value_or(SignInInformation{});
}

void SignInInformation::SaveSigninInformation() const {
    PlayerPrefWrapper::SetSecurePlayerPrefsStrings(PlayerPrefKeys::SignInStatus, HalvNetSerializer::GetJson(*this));
}

void StartupSignInIinformation::SetMaiId(const std::string& mail) {
    // Trimming serves only the test for blankness; the address is stored as it came, spaces
    // included.
    if (!StringExtensions::Trim(mail).empty()) playerAuthInfo.EmailId = mail;
}

void StartupSignInIinformation::ResetData() {
    // A fresh record also clears the mode, the ids and the mail address. IsPlayerSignInFromSetting
    // is not part of it and keeps its value.
    playerAuthInfo = {};
    SaveSignInInformation();
}

}  // namespace brix

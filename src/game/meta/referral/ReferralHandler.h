#pragma once

#include <string>
#include <string_view>

namespace brix {

/// Redeems a friend's code and passes on the player's own.
class ReferralHandler {
public:
    ReferralHandler() = delete;

    /// The answer comes as a toast and as `EVENT_VERIFY_REFERRAL_CODE`, with whether the code was accepted.
    static void RequestVerifyRefferralCode(const std::string& code);
    /// What the player is told for the backend's error code.
    static std::string OnVerifyRefferalCodeFailure(std::string_view error);
    /// Checks a code against the one in the settings file, without the backend.
    static void ReferralCodeApi(std::string_view code);
    /// True, with a toast, when nothing but white space was entered.
    static bool RefuseIfBlank(std::string_view code);
    static void ShareOwnCode();
};

}  // namespace brix

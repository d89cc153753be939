/*
 * Sends a friend's code to the backend, and turns the reply into a stored status, a toast, an
 * analytics record and an event. It also composes the message with which the player shares the
 * code held in the cache.
 */
#include "game/meta/referral/ReferralHandler.h"

#include <fmt/core.h>

#include <utility>

#include "game/backend/gateway/HalvaneApiWrapper.h"
#include "game/backend/model/HalvServerDataCache.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/state/GlobalVariables.h"
#include "game/frame/state/HalvaneConfig.h"
#include "game/services/analytics/AllAnalyticsManager.h"
#include "game/services/android/AppShareManager.h"
#include "game/services/android/ToastManager.h"

namespace brix {
namespace {

constexpr char kProductName[] = "Brix Pro 2";

// The whole error text has to equal a code here; anything else is reported as a network error.
constexpr std::pair<std::string_view, const char*> kRefusals[] = {
    {"E1003", "Verification Failed : Inavalid Referral code"},
    {"E1004", "Verification Failed : Friend Already Exists"},
    {"E1005", "Verification Failed : Max Friend Limit Reached"},
    {"E1006", "Verification Failed : You Have Already Verified"},
};

ReferralSystemDataContainer& Referral() {
    return HalvServerDataCache::Insatnce->referralSystemDataContainer;
}

// The status is stored before the event goes out, so a listener that asks GetReferralStatus
// already gets false after a success. A refusal leaves the stored status alone.
void OnVerified(const Reply& reply) {
    if (reply.status) Referral().SetReferralStatus(1);
    // On success the payload is itself the text to show; on failure it is an error code to be
    // translated.
    ToastManager::ShowToastToUser(reply.status ? reply.payload
                                               : ReferralHandler::OnVerifyRefferalCodeFailure(reply.payload));
    AllAnalyticsManager::RecordReferalCodeStatus(reply.status);
    HalvEventHandler::TriggerEvent(EventID::EVENT_VERIFY_REFERRAL_CODE, reply.status);
}

}  // namespace

void ReferralHandler::RequestVerifyRefferralCode(const std::string& code) {
    HalvaneApiWrapper::API.SocialHub.RequestVerifyRefferralCode(code).OnReceiveStringResponse(&OnVerified);
}

std::string ReferralHandler::OnVerifyRefferalCodeFailure(std::string_view error) {
    for (const auto& [code, message] : kRefusals) {
        if (code == error) return message;
    }
    return "Verification Failed :  Network Error";
}

// Raises the same event as a backend reply, but shows no toast and does not touch the stored
// status.
void ReferralHandler::ReferralCodeApi(std::string_view code) {
    HalvEventHandler::TriggerEvent(EventID::EVENT_VERIFY_REFERRAL_CODE, code == GlobalVariables::dummyReferralCode);
}

bool ReferralHandler::RefuseIfBlank(std::string_view code) {
    // An empty text counts as blank too. " a " does not, and nothing is trimmed here.
    const bool isBlank = code.find_first_not_of(" \t\r\n") == std::string_view::npos;
    if (isBlank) ToastManager::ShowToastToUser(ToastMessageType::REFERAL_CODE_EMPTY);
    return isBlank;
}

// The own code is read at the time of the call. Before ReferralSystemInit has filled it, the
// message ends without one.
void ReferralHandler::ShareOwnCode() {
    AppShareManager::OnShareCall(
        kProductName,
        fmt::format("Your friend has challenged you for a game of cricket! Give it a go, champ! Here’s the link {} {}"
                    " - Apps on Google Play.A new cricketing experience like never before! Use Referral Code: {}",
                    HalvaneConfig::BRIX_APP_LINK_PLAYSTORE, kProductName, Referral().GetReferralCode()));
}

}  // namespace brix

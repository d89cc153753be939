/*
 * Sends the entered code off and waits for the verification event, which closes the prompt if the
 * code was accepted. Skipping closes it the same way, and closing reports the referral step as
 * done before the prompt is destroyed.
 */
#include "game/meta/referral/ReferralCode_Pop_UI.h"

#include "engine/ui/InputField.h"
#include "game/backend/session/AccountLoginManager.h"
#include "game/backend/session/InitServerHandler.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/meta/referral/ReferralHandler.h"
#include "game/services/analytics/AllAnalyticsManager.h"

namespace brix {

void ReferralCode_Pop_UI::OnEnable() {
    Listen(this, EventID::EVENT_VERIFY_REFERRAL_CODE, &ReferralCode_Pop_UI::VerifyReferral);
}

void ReferralCode_Pop_UI::VerifyReferralCode() {
    const std::string code = referralText->GetText();
    // A blank entry stops here, so it is neither sent nor recorded.
    if (ReferralHandler::RefuseIfBlank(code)) return;
    ReferralHandler::RequestVerifyRefferralCode(code);
    InitServerHandler::RecordLoadingStep("refferal_popup_enter");
    AllAnalyticsManager::RecordEnterReferalCode();
}

void ReferralCode_Pop_UI::VerifyReferral(const Payload& isAccepted) {
    // Cleared after either answer; a refused code leaves the prompt open for another try.
    referralText->SetText("");
    if (isAccepted.Get<bool>()) ClosePopUp();
}

void ReferralCode_Pop_UI::ClosePopUp() {
    InitServerHandler::OnReferralCheckDone();
    InitServerHandler::RecordLoadingStep("refferal_popup_close");
    AccountLoginManager::Instance->DestroyPefferalPopupPrompt();
}

}  // namespace brix

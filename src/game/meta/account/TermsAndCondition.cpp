/*
 * Records that the terms were shown, opens the privacy policy on request, and stores the consent
 * before telling the login manager, so that what follows can already find it.
 */
#include "game/meta/account/TermsAndCondition.h"

#include <utility>

#include "engine/device/Device.h"
#include "game/backend/session/AccountLoginManager.h"
#include "game/backend/session/InitServerHandler.h"
#include "game/frame/storage/PlayerPrefWrapper.h"
#include "game/services/analytics/AllAnalyticsManager.h"

namespace brix {

void TermsAndCondition::OnEnable() {
    AllAnalyticsManager::RecordTermsCondnTrigger();
}

void TermsAndCondition::OnPrivacyPolicy() const {
    Device::Current().OpenUrl(privacyPolicyUrl);
}

void TermsAndCondition::OnContinue() {
    // The flag is not cleared again, so a double tap reports the consent once.
    if (std::exchange(isClicked, true)) return;
    AllAnalyticsManager::RecordTermsCondnCLick();
    PlayerPrefWrapper::SetPlayerPrefsInt(PlayerPrefKeys::IsAgreedOnTermsAndCondn, 1);
    AccountLoginManager::Instance->OnTermsAndConditionAcepted();
    InitServerHandler::RecordLoadingStep("terms_condition_complete");
}

}  // namespace brix

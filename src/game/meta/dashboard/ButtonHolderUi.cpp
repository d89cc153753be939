/*
 * Answers two dashboard buttons, one sharing the player's referral code and one opening the field
 * setup over the current screen, and reports each click to analytics.
 */
#include "game/meta/dashboard/ButtonHolderUi.h"

#include "game/frame/screens/ScreenManager.h"
#include "game/meta/referral/ReferralHandler.h"
#include "game/services/analytics/AllAnalyticsManager.h"

namespace brix {

void ButtonHolderUi::OnReferAfriendClicked() {
    ReferralHandler::ShareOwnCode();
    AllAnalyticsManager::RecordReferFriendClicked();
}

void ButtonHolderUi::OnFieldingClicked() {
    ScreenManager::Instance->ChangeScreen(Screen::FieldConfigurationUI, ScreenType::Additive, false);
    AllAnalyticsManager::RecordFieldSetup("open");
}

}  // namespace brix

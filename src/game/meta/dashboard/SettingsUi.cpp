/*
 * Fills the popup when it is enabled and answers its switches and buttons. On enabling, the
 * account and referral widgets are filled from the cached player data, but only outside single
 * player. Checking a referral code runs by event: the code goes out through ReferralHandler and
 * the answer comes back to FetchedReferral. Buttons that lead to another screen close this one
 * first.
 */
#include "game/meta/dashboard/SettingsUi.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/backend/model/HalvServerDataCache.h"
#include "game/backend/session/AccountLoginManager.h"
#include "game/frame/audio/HalvAudioController.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/screens/ScreenManager.h"
#include "game/frame/state/GlobalVariables.h"
#include "game/meta/dashboard/DashboardUi.h"
#include "game/meta/dashboard/Feedback.h"
#include "game/meta/referral/ReferralHandler.h"
#include "game/services/analytics/AllAnalyticsManager.h"

namespace brix {

void SettingsUi::OnEnable() {
    // In single player nothing below runs, so the account widgets may be left unset there and no
    // referral event is listened for.
    if (GlobalVariables::GetIsSinglePlayer()) return;
    const HalvServerDataCache& player = *HalvServerDataCache::Insatnce;
    userRefferalCode->text = player.referralSystemDataContainer.GetReferralCode();
    referralObj->SetActive(player.referralSystemDataContainer.GetReferralStatus());
    playerName->text = player.GetName();
    playerId->text = std::to_string(player.GetRid());
    Listen(this, EventID::EVENT_VERIFY_REFERRAL_CODE, &SettingsUi::FetchedReferral);
    for (const auto button : {statsbutton, leaderboardTop10, QAquestButton}) button->SetActive(false);
}

void SettingsUi::CloseSettings() {
    ScreenManager::Instance->CloseScreenOf(*gameObject);
}

void SettingsUi::OnToggleSound(bool isOn) {
    HalvAudioController& audio = *HalvAudioController::pInstance;
    // The flag tells whether sound is muted, the opposite of the switch, so equal values mean that
    // a change is due: muted (true) and switched on (true) goes on, while audible (false) and
    // switched on (true) returns without toggling or recording.
    if (audio.pMuteSFX() != isOn) return;
    audio.ToggleVolume(isOn, true, HalvAudioController::kSoundStatusKey);
    AllAnalyticsManager::RecordSoundToggle(isOn);
}

void SettingsUi::OnToggleMusic(bool isOn) {
    HalvAudioController& audio = *HalvAudioController::pInstance;
    if (audio.pMuteMusic() != isOn) return;
    audio.ToggleVolume(isOn, false, HalvAudioController::kMusicStatusKey);
    AllAnalyticsManager::RecordMusicToggle(isOn);
}

void SettingsUi::VerifyReferralCode() {
    const std::string code = referralText->GetText();
    if (ReferralHandler::RefuseIfBlank(code)) return;
    AllAnalyticsManager::RecordEnterReferalCode();
    ReferralHandler::RequestVerifyRefferralCode(code);
}

void SettingsUi::FetchedReferral(const Payload& isAccepted) {
    // A refused code leaves the entry open for another try; the typed text is cleared in both
    // cases.
    if (isAccepted.Get<bool>()) referralObj->SetActive(false);
    referralText->SetText("");
}

void SettingsUi::OnShareReferralCode() {
    AllAnalyticsManager::RecordReferalCodeCopy();
    ReferralHandler::ShareOwnCode();
}

void SettingsUi::OnClickFeedback() {
    OpenCommunityLink();
}

void SettingsUi::OnClickSignOut() {
    AllAnalyticsManager::RecordLogoutPopUp("trigger");
    AccountLoginManager::Instance->ShowSignOutConfirmPrompt();
    AllAnalyticsManager::RecordLogoutClicked();
}

void SettingsUi::OnLeaderboardTop10Click() {
    CloseSettings();
    ScreenManager::Instance->ChangeScreen(Screen::LeaderboardTop10, ScreenType::Additive, true);
}

void SettingsUi::StatsClicked() {
    AllAnalyticsManager::RecordStatsClicked();
    CloseSettings();
    // Without a dashboard the popup just closes.
    if (DashboardUi::Instance) DashboardUi::Instance->PlayerStatsVisual();
}

void SettingsUi::QuestTestClicked() {
    CloseSettings();
    if (DashboardUi::Instance) DashboardUi::Instance->QAQuestVisual();
}

}  // namespace brix

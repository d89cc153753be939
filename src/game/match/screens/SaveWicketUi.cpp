/*
 * Offers a way back after a wicket and carries out the one answer the player gives. Choose guards
 * the coin and video buttons, so only the first press takes effect until a missing video frees the
 * choice again. Coins lead straight to the no-ball routine, while a video waits for the ad events
 * to tell whether it was earned. Each path ends in a routine that shows the umpire's signal and
 * then either reverses the wicket or ends the match.
 */
#include "game/match/screens/SaveWicketUi.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "engine/async/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/frame/audio/HalvAudioContainer.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/screens/ScreenManager.h"
#include "game/frame/state/GlobalVariables.h"
#include "game/frame/state/HalvaneConfig.h"
#include "game/frame/util/HalvaneUtils.h"
#include "game/match/cycle/GameCycleManagerBase.h"
#include "game/match/cycle/GameOverTracker.h"
#include "game/match/cycle/ScoreTracker.h"
#include "game/meta/economy/StoreManager.h"
#include "game/services/ads/GenericAdManager2.h"
#include "game/services/analytics/AllAnalyticsManager.h"
#include "game/services/android/ToastManager.h"

namespace brix {
namespace {

constexpr float kNoBallSignalSeconds = 1.5F;
constexpr float kOutSignalSeconds = 0.5F;

}  // namespace

void SaveWicketUi::OnEnable() {
    matchObjective->text = fmt::format("<color=#FFDA19>{} RUNS </color>TO WIN FROM <color=#FFDA19>{} BALLS </color>",
                                       ScoreTracker::GetTargetLeft(), ScoreTracker::GetBallsLeft());
    SetUpCoinButton();
    ShowUmpire(UmpireTypes::Checking);
    Listen(this, EventID::EVENT_AD_SAVE_WICKET_REWARDED, &SaveWicketUi::Callback_Video_Rewarded);
    Listen(this, EventID::EVENT_AD_SAVE_WICKET_REWARDED_VIDEO_CLOSED, &SaveWicketUi::Callback_Video_Closed);
    Listen(this, EventID::EVENT_AD_SAVE_WICKET_REWARDED_VIDEO_NOT_AVAILABLE,
           &SaveWicketUi::Callback_Video_Not_Available);
    choice = Choice::None;
    AllAnalyticsManager::RecordUmpireDecisionPopup("trigger");
}

void SaveWicketUi::SetUpCoinButton() {
    // Must run first, because canPay below compares against the balance that it stores.
    ShowBalance();
    requiredTokenCount =
        std::clamp(baseTokenCountForSave * (GlobalVariables::coinSaveCount + 1), 0, HalvaneConfig::MAX_SAVE_ME_COST);
    const bool canPay = totalTokenCount >= requiredTokenCount;
    // A player who cannot pay gets the save free on levels below the multiplayer unlock. One who
    // can pay is charged even there.
    const bool isFree = !canPay && GlobalVariables::CurrentSelectedLevelIndex < HalvaneConfig::MULTIPLAYER_UNLOCK_LEVEL;
    consumeTokenButton->interactable = canPay || isFree;
    requiredTokenCountText->text = fmt::format("<color={}>{}</color>", canPay || isFree ? "#FFFFFF" : "#E30000FF",
                                               isFree ? "FREE" : std::to_string(requiredTokenCount));
}

void SaveWicketUi::ShowBalance() {
    totalTokenCount = StoreManager::GetBalance(StoreManager::COINS_ITEM_ID);
    totalTokenCountText->text = fmt::format("You have {}", totalTokenCount);
}

void SaveWicketUi::ShowUmpire(UmpireTypes type) {
    umpireImageChecking->SetActive(type == UmpireTypes::Checking);
    umpireImageNoBall->SetActive(type == UmpireTypes::NoBall);
    umpireImageOut->SetActive(type == UmpireTypes::Out);
}

bool SaveWicketUi::Choose(Choice wanted) {
    if (choice != Choice::None) return false;
    choice = wanted;
    return true;
}

void SaveWicketUi::ExtraLifeConsumeToken() {
    if (!Choose(Choice::Coins)) return;
    // Free saves count too, so they raise the price of the next one. The price of this save was
    // fixed when the popup opened and does not move.
    ++GlobalVariables::coinSaveCount;
    // A balance below the price can only mean the free offer, since the button is otherwise
    // disabled. Nothing is taken then.
    if (totalTokenCount >= requiredTokenCount) {
        StoreManager::Take(StoreManager::COINS_ITEM_ID, requiredTokenCount);
        ShowBalance();
    }
    StartRoutine(ChangeUmpireAndGrantLife());
    AllAnalyticsManager::RecordUmpireDecisionPopup("coins");
    AllAnalyticsManager::RecordSinkCoinsEconomyEvent("wicket", requiredTokenCount);
}

void SaveWicketUi::ExtraLifeConsumeRewardedAd() {
    // Checked before Choose, so that a player without a network keeps his choice and can still use
    // coins or accept defeat.
    if (!HalvaneUtils::IsNetworkAvailable()) {
        ToastManager::ShowToastToUser(ToastMessageType::INTERNET_NOT_AVAILABLE);
        return;
    }
    if (!Choose(Choice::Video)) return;
    AllAnalyticsManager::RecordSavewicketImpression();
    GenericAdManager2::Instance->currentPlacement = AdLocationsRewarded::save_wicket;
    GenericAdManager2::Instance->ShowRewardedAd(AdLocationsRewarded::save_wicket, RewardTypes::EXTRA_LIFE);
    AllAnalyticsManager::RecordUmpireDecisionPopup("video");
}

void SaveWicketUi::Callback_Video_Rewarded() {
    // Remembers the reward for Callback_Video_Closed and ignores a repeated reward event, which
    // would otherwise grant the life twice.
    if (std::exchange(isUserWatchedRewaredVideo, true)) return;
    AllAnalyticsManager::RecordSaveWicketConversion();
    StartRoutine(ChangeUmpireAndGrantLife());
}

void SaveWicketUi::Callback_Video_Closed() {
    // Closing the video without earning the reward counts as defeat. If it was earned, the no-ball
    // routine is already under way.
    if (!isUserWatchedRewaredVideo) AcceptDefeat();
}

void SaveWicketUi::Callback_Video_Not_Available() {
    // Frees the choice again, so the player can try another button after no video could be shown.
    choice = Choice::None;
    ToastManager::ShowToastToUser(HalvaneUtils::IsNetworkAvailable() ? ToastMessageType::NO_ADS_LEFT
                                                                     : ToastMessageType::INTERNET_NOT_AVAILABLE);
}

void SaveWicketUi::ExtraLifeAcceptDefeat() {
    if (choice == Choice::None) AcceptDefeat();
}

// Does not go through Choose, because a video closed early arrives here with the choice already
// set to Video. The button's own handler, ExtraLifeAcceptDefeat, makes the check instead.
void SaveWicketUi::AcceptDefeat() {
    choice = Choice::Defeat;
    AllAnalyticsManager::RecordUmpireDecisionPopup("defeat");
    Sounds::Play(HalvAudioClip::AUDIO_CLIP_CROWD_OH);
    StartRoutine(ChangeUmpireAndAcceptDefeat());
}

Routine SaveWicketUi::ChangeUmpireAndGrantLife() {
    ShowUmpire(UmpireTypes::NoBall);
    co_await Seconds(kNoBallSignalSeconds);
    // The wicket is taken back before the over check, so that the check and the resumed game see
    // the corrected score. Play is resumed from here only if the over has not ended.
    ScoreTracker::ReverseWicketLoss();
    ScreenManager::Instance->CloseScreenOf(*gameObject);
    if (!GameCycleManagerBase::Instance->ChekIfOverEnded()) GameCycleManagerBase::Instance->ResumeGameplay();
}

Routine SaveWicketUi::ChangeUmpireAndAcceptDefeat() {
    ShowUmpire(UmpireTypes::Out);
    co_await Seconds(kOutSignalSeconds);
    GameOverTracker::Instance->ForceEndGameFromAcceptDefeat();
    GameCycleManagerBase::Instance->ForceEndGameFromAcceptDefeat();
}

}  // namespace brix

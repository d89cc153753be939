/*
 * Runs the popup that appears when the player has no life to spend. Open notes in
 * GlobalVariables::desiredReward which reward is wanted and then brings the popup up over the
 * current screen. While it is enabled, a tick each second rewrites the countdown and closes the
 * popup once LivesManager allows play. The video button starts a rewarded ad, whose reward arrives
 * later as an event; the lives are added then, and a following tick closes the popup.
 */
#include "game/meta/economy/OutOfResourceUi.h"

#include "engine/async/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/scenes/PersistentSceneManager.h"
#include "game/frame/screens/ScreenManager.h"
#include "game/frame/state/GlobalVariables.h"
#include "game/frame/util/HalvaneUtils.h"
#include "game/meta/economy/LivesManager.h"
#include "game/services/ads/GenericAdManager2.h"
#include "game/services/analytics/AllAnalyticsManager.h"
#include "game/services/android/ToastManager.h"

namespace brix {
namespace {

constexpr float kRefreshSeconds = 1;
constexpr Vector2 kBottomCentre{0.5F, 0};
constexpr float kHeightOnMap = 110;

bool IsVideoAvailable(AdLocationsRewarded placement) {
    return GenericAdManager2::Instance && GenericAdManager2::Instance->IsRewardedVideoAvailable(placement);
}

}  // namespace

void OutOfResourceUi::Open() {
    GlobalVariables::desiredReward = AdLocationsRewarded::reward_more_energy_main_menu;
    ScreenManager::Instance->ChangeScreen(Screen::OutOfResource, ScreenType::Additive, true);
}

void OutOfResourceUi::OnEnable() {
    if (IsVideoAvailable(AdLocationsRewarded::reward_more_energy_main_menu)) watchVideoButton->interactable = true;
    // The first delay is 0, so the countdown does not wait a second for its text. OnDisable stops
    // the ticks through this handle.
    refresh = CallEvery(0, kRefreshSeconds, {this, &OutOfResourceUi::updateTimeLeft});
    Listen(this, EventID::EVENT_AD_EXTRA_LIFE_REWARDED, &OutOfResourceUi::CallbackOnVideoAdCompletion);
    AllAnalyticsManager::RecordOutOfEnergyTrigger();
}

void OutOfResourceUi::OnStart() {
    // In the saga map scene the holder is pinned to the bottom centre, at a height of 110. Anchors
    // and pivot are set before the position, because an anchored position is measured from them; x
    // is carried over.
    if (!PersistentSceneManager::Instance->IsItSagaMapScene()) return;
    holder->anchorMin = holder->anchorMax = holder->pivot = kBottomCentre;
    holder->gameObject->SetLocalScale(Vector3::One());
    holder->SetAnchoredPosition({holder->AnchoredPosition().x, kHeightOnMap});
}

void OutOfResourceUi::updateTimeLeft() {
    const auto lives = LivesManager::Instance();
    message->text = lives->getTimeLeftMsg();
    // It is this popup that pays for a video, so it stays until that has ended.
    const bool awaitsReward = GenericAdManager2::Instance && GenericAdManager2::Instance->IsVideoShowing();
    if (lives->canPlay() && !awaitsReward) CloseOutOfResource();
}

void OutOfResourceUi::CloseOutOfResource() {
    ScreenManager::Instance->CloseScreenOf(*gameObject);
}

void OutOfResourceUi::WatchVideoForReward() {
    AllAnalyticsManager::RecordOutOfEnergyClick();
    // A true answer also proves that the ad manager exists, which the direct uses of Instance
    // below rely on. Without a video, the toast tells a missing network from a lack of ads.
    if (!IsVideoAvailable(GlobalVariables::desiredReward)) {
        ToastManager::ShowToastToUser(HalvaneUtils::IsNetworkAvailable() ? ToastMessageType::NO_ADS_LEFT
                                                                         : ToastMessageType::INTERNET_NOT_AVAILABLE);
        return;
    }
    AllAnalyticsManager::RecordOutOfEnergyImpression();
    GenericAdManager2::Instance->currentPlacement = AdLocationsRewarded::extra_life;
    GenericAdManager2::Instance->ShowRewardedAd(AdLocationsRewarded::extra_life, RewardTypes::ENERGY);
}

void OutOfResourceUi::CallbackOnVideoAdCompletion() {
    // Lives are paid here, on the reward event, and not at the press of the button.
    LivesManager::Instance()->refillMutipleLives(GlobalVariables::livesRewardedOnWatchAd);
    AllAnalyticsManager::RecordOutOfEnergyConversion();
    AllAnalyticsManager::RecordSourceEnergyEconomyEvent("video_ad", GlobalVariables::livesRewardedOnWatchAd);
    // Clears the wish only if it is still the one that Open set, so that a different one survives.
    if (GlobalVariables::desiredReward == AdLocationsRewarded::reward_more_energy_main_menu) {
        GlobalVariables::desiredReward = AdLocationsRewarded::None;
    }
}

}  // namespace brix

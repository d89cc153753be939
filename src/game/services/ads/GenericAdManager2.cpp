/*
 * Asks the ad kit for rewarded videos and turns its callbacks into bus events for the rest of the
 * game. OnStart subscribes to the kit, ShowRewardedAd makes the request, and OnRewarded, OnClosed
 * or OnShowFailed report back later. Those callbacks choose their events by currentPlacement, not
 * by the placement passed with the request. Both calls to the kit go through WithKit, so an absent
 * kit shows up as a return value and not as an exception.
 */
#include "game/services/ads/GenericAdManager2.h"

#include <fmt/core.h>

#include "engine/core/Time.h"
#include "engine/kits/AdKit.h"
#include "engine/scene/GameObject.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/services/WithKit.h"
#include "game/services/analytics/AllAnalyticsManager.h"

namespace brix {
namespace {

// Takes the place of a kit error code when WithKit reports that the request did not go through.
constexpr int kKitUnusable = -1;

}  // namespace

void GenericAdManager2::OnCreate() {
    if (Instance) return gameObject->Destroy();
    Instance = this;
    gameObject->KeepAcrossScenes();
}

void GenericAdManager2::OnStart() {
    // Keeps a duplicate from subscribing; otherwise one kit notice could raise its events twice.
    if (Instance != this) return;
    WithKit<AdKit>([this](AdKit& kit) {
        kit.rewarded.Add(this, &GenericAdManager2::OnRewarded);
        kit.closed.Add(this, &GenericAdManager2::OnClosed);
        kit.showFailed.Add(this, &GenericAdManager2::OnShowFailed);
        kit.impressionSucceeded.Add(this, &OnImpression);
    });
}

bool GenericAdManager2::IsRewardedVideoAvailable(AdLocationsRewarded /*placement*/) const {
    // The kit is not asked whether a video is loaded, so a true here can still end in
    // OnShowFailed.
    return HalvaneUtils::IsNetworkAvailable();
}

void GenericAdManager2::ShowRewardedAd(AdLocationsRewarded placement, RewardTypes reward) {
    if (!IsRewardedVideoAvailable(placement)) return;
    HalvaneUtils::Log("Showing Rewarded ad");
    rewardType = reward;
    // Set before the kit is asked, because the failure path below clears it; the other order would
    // leave it true after a failed request.
    isVideoShowing = true;
    // The caller is waiting for an outcome, so a kit that cannot even be asked has failed to show.
    if (!WithKit<AdKit>([placement](AdKit& kit) { kit.ShowRewardedVideo(std::string(ToString(placement))); })) {
        OnShowFailed(kKitUnusable);
    }
}

void GenericAdManager2::ShowInterstitialAd(AdLocationsInterstitial /*placement*/) {
    HalvaneUtils::Log("Showing Interstitial ad");
    ResetInterstitialAdStarterCount();
}

void GenericAdManager2::PauseGameForAd() {
    // Must alternate with ResumeGameAfterAd: a second pause in a row would save the scale 0 as the
    // one to return to.
    timeScaleBeforePause = Time::Scale();
    Time::SetScale(0);
}

void GenericAdManager2::ResumeGameAfterAd() const {
    Time::SetScale(timeScaleBeforePause);
}

void GenericAdManager2::GiveRewardMethod() {
    ResumeGameAfterAd();
    rewardType = RewardTypes::NONE;
}

void GenericAdManager2::OnRewarded() const {
    if (currentPlacement == AdLocationsRewarded::save_wicket) {
        HalvEventHandler::TriggerEvent(EventID::EVENT_AD_SAVE_WICKET_REWARDED);
    } else if (currentPlacement == AdLocationsRewarded::extra_life) {
        HalvEventHandler::TriggerEvent(EventID::EVENT_AD_EXTRA_LIFE_REWARDED);
    }
}

void GenericAdManager2::OnClosed() {
    isVideoShowing = false;
    HalvaneUtils::LogError("RewardedVideoAdClosedEvent");
    if (currentPlacement != AdLocationsRewarded::save_wicket) return;
    HalvEventHandler::TriggerEvent(EventID::EVENT_AD_SAVE_WICKET_REWARDED_VIDEO_CLOSED);
}

void GenericAdManager2::OnShowFailed(int errorCode) {
    isVideoShowing = false;
    HalvaneUtils::Log(fmt::format("RewardedVideoAdShowFailedEvent: {} {}", errorCode, ToString(currentPlacement)));
    AllAnalyticsManager::RecordNoAdsAvailable(currentPlacement);
    if (currentPlacement != AdLocationsRewarded::save_wicket) return;
    HalvEventHandler::TriggerEvent(EventID::EVENT_AD_SAVE_WICKET_REWARDED_VIDEO_NOT_AVAILABLE);
}

// Without an impression the table goes out empty. With one that has no revenue, ad_revenue is
// present but an empty string, so the listener in AdEvents does not replace it with its default.
void GenericAdManager2::OnImpression(const std::optional<AdImpression>& impression) {
    PayloadTable table;
    if (impression) {
        table.Set("ad_network", impression->network);
        table.Set("ad_revenue", impression->revenue ? fmt::format("{}", *impression->revenue) : "");
    }
    HalvEventHandler::TriggerEvent(EventID::EVENT_AD_IMPRESSION_SUCCESS, std::move(table));
}

}  // namespace brix

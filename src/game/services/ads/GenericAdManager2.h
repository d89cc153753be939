#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "game/frame/state/AdLocationsRewarded.h"

namespace brix {

struct AdImpression;

enum class RewardTypes { EXTRA_LIFE, ENERGY, DOUBLE_COINS, BAT, NONE };
enum class AdLocationsInterstitial { interstitial_overchange, interstitial_gameover, game_win, main_menu };

/// Shows rewarded videos and turns the ad kit's notices into bus events. It grants nothing itself, and it never shows
/// an interstitial.
class GenericAdManager2 : public Component {
public:
    static inline Ref<GenericAdManager2> Instance;

    /// Decides which events a video raises; set it before ShowRewardedAd.
    AdLocationsRewarded currentPlacement = AdLocationsRewarded::reward_more_energy_game_over;
    RewardTypes rewardType = RewardTypes::NONE;

    /// Only whether the network is reachable.
    bool IsRewardedVideoAvailable(AdLocationsRewarded placement) const;
    /// Does nothing without a network.
    void ShowRewardedAd(AdLocationsRewarded placement, RewardTypes reward);
    /// From the request until the video has closed or failed.
    bool IsVideoShowing() const { return isVideoShowing; }
    void DoTestRewardVideo() { ShowRewardedAd(AdLocationsRewarded::test_reward_video, RewardTypes::NONE); }

    bool IsInterstitialAvailable(AdLocationsInterstitial /*placement*/) const { return false; }
    void ShowInterstitialAd(AdLocationsInterstitial placement);
    void IncrementInterstitialAdStarterCount() { ++interstitialAdStarterCount; }
    void ResetInterstitialAdStarterCount() { interstitialAdStarterCount = 0; }
    int GetInterstitialAdStarterCount() const { return interstitialAdStarterCount; }

    void PauseGameForAd();
    void ResumeGameAfterAd() const;
    void GiveRewardMethod();

private:
    void OnCreate() override;
    void OnStart() override;

    void OnRewarded() const;
    void OnClosed();
    void OnShowFailed(int errorCode);
    static void OnImpression(const std::optional<AdImpression>& impression);

    bool isVideoShowing = false;
    float timeScaleBeforePause = 1;
    int interstitialAdStarterCount = 0;
};

/// A development button's handler.
class UiTestRewardAds : public Component {
public:
    void OnClickRewardAds() { GenericAdManager2::Instance->DoTestRewardVideo(); }
};

}  // namespace brix

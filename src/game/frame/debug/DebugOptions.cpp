/*
 * Offers shortcuts for testing the game. OnUpdate polls the keys for the panel, saving, coins,
 * energy, the game-over screen and deletion, while the ad, mute, unlock and match methods have no
 * key here. They act on the same managers and events as the game itself, so coins given or
 * preferences deleted this way are real changes to the player's state.
 */
#include "game/frame/debug/DebugOptions.h"

#include <array>

#include "engine/async/Waits.h"
#include "engine/device/Input.h"
#include "engine/math/Random.h"
#include "engine/ui/InputField.h"
#include "game/backend/progress/PlayerDataManager2.h"
#include "game/frame/audio/HalvAudioController.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/screens/ScreenManager.h"
#include "game/frame/state/BallOutcome.h"
#include "game/frame/state/GlobalVariables.h"
#include "game/frame/storage/PlayerPrefWrapper.h"
#include "game/frame/util/HalvaneUtils.h"
#include "game/match/room/MultiplayerMatchHandler.h"
#include "game/meta/economy/LivesManager.h"
#include "game/meta/economy/StoreManager.h"
#include "game/services/ads/GenericAdManager2.h"

namespace brix {
namespace {

constexpr int kCoinGift = 5000;
// Each entry is equally likely, so repeats act as weights: a wicket and a 1 each fill two of the
// seven places, kOutcomeFour only one.
constexpr std::array outcomeArray{kOutcomeWicket, 1, 2, 3, kOutcomeFour, 1, kOutcomeWicket};
constexpr float kOutcomeSeconds = 0.3F;

}  // namespace

void DebugOptions::OnUpdate() {
    // Without this, typing in a text field would trigger the shortcuts, and a Backspace there
    // would delete the player's preferences.
    if (InputField::Focused()) return;
    if (Input::WasKeyPressed("D")) debugOptionsPanel->SetActive(!debugOptionsPanel->IsActiveSelf());
    if (Input::WasKeyPressed("S")) SaveData();
    if (Input::WasKeyPressed("1")) GiveCoins();
    if (Input::WasKeyPressed("2") && ScreenManager::Instance) {
        ScreenManager::Instance->ChangeScreen(Screen::GameOver, ScreenType::Additive, true);
    }
    if (Input::WasKeyPressed("3")) GainEnergy();
    if (Input::WasKeyPressed("Backspace")) DeleteProgress();
}

void DebugOptions::SaveData() {
    if (const auto manager = PlayerDataManager2::Instance()) manager->SaveData();
}

void DebugOptions::GiveCoins() {
    // The amount is written out in the text, so it has to change together with kCoinGift.
    EngineLog::Warning("Debug Options, Giving 5000 Coins");
    StoreManager::Give(StoreManager::COINS_ITEM_ID, kCoinGift);
}

void DebugOptions::GainEnergy() {
    LivesManager::Instance()->refillOneLife();
}

void DebugOptions::LooseEnergy() {
    LivesManager::Instance()->looseOneLife();
}

void DebugOptions::DeleteProgress() {
    EngineLog::Warning("Deleting All Data");
    PlayerPrefWrapper::DeletePlayerPrefs();
}

void DebugOptions::toggleSoundFxMute() {
    // MuteSFX stores no preference, so the player's saved switch applies again at the next start.
    HalvAudioController::pInstance->MuteSFX(true);
}

void DebugOptions::ShowInterstitialAd() {
    // One constant serves both the check and the show, so availability is asked for the very
    // placement that is shown.
    constexpr auto kPlacement = AdLocationsInterstitial::interstitial_gameover;
    GenericAdManager2& ads = *GenericAdManager2::Instance;
    if (!ads.IsInterstitialAvailable(kPlacement)) {
        return EngineLog::Info("DebugOptions, ShowInterstitialAd,Interstitial Ad not Loaded, showing Backfill");
    }
    EngineLog::Info("DebugOptions, ShowInterstitialAd,Interstitial Ad Loaded");
    ads.ShowInterstitialAd(kPlacement);
}

void DebugOptions::ShowRewardedAd() {
    constexpr auto kPlacement = AdLocationsRewarded::reward_more_energy_main_menu;
    GenericAdManager2& ads = *GenericAdManager2::Instance;
    if (!ads.IsRewardedVideoAvailable(kPlacement))
        return EngineLog::Info("DebugOptions, ShowRewardedAd, Ad not Loaded");
    EngineLog::Info("DebugOptions, ShowRewardedAd, Ad Loaded");
    // Set before the ad starts, so that code reading it while the ad runs finds this placement.
    ads.currentPlacement = kPlacement;
    ads.ShowRewardedAd(kPlacement, RewardTypes::EXTRA_LIFE);
}

void DebugOptions::UnlockAllLevels() {
    GlobalVariables::UnlockAllLevels = true;
}

void DebugOptions::TriggerBothReadyDelivery() {
    HalvaneUtils::LogWarning("DebugOptions, TriggerBothReadyDelivery");
    HalvEventHandler::TriggerEvent(EventID::EVENT_BOTH_READY_DELIVERY);
}

Routine DebugOptions::GenerateRandomOutcome() {
    HalvaneUtils::LogWarning("DebugOptions, GenerateRandomOutcome");
    // The upper bound is the array's size, 7, while the last valid index is 6, so this relies on
    // Range leaving its upper bound out.
    const int outcome = outcomeArray[Random::Range(0, static_cast<int>(outcomeArray.size()))];
    // Needs a match handler to exist, so this is for use during a match.
    MultiplayerMatchHandler::pInstance->SendOutcomeUpdate(PayloadTable{{"Outcome", outcome}});
    // Leaves 0.3 seconds for the outcome to be handled before the delivery is declared over; as a
    // coroutine it waits without blocking the frame.
    co_await Seconds(kOutcomeSeconds);
    HalvEventHandler::TriggerEvent(EventID::EVENT_END_OF_DELIVERY);
}

}  // namespace brix

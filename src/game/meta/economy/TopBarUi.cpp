/*
 * Adds the welcome pack and match visibility to the shared top bar. Each coin update, including
 * the one made when the bar is enabled, starts a delayed check for waiting welcome coins and opens
 * the pack if there are some. Collecting the pack grants everything at once, and the counters then
 * climb to the new totals as mere display. The bar hides itself when an innings starts and returns
 * with the home screen.
 */
#include "game/meta/economy/TopBarUi.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/async/Waits.h"
#include "engine/device/Preferences.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/screens/ScreenManager.h"
#include "game/frame/state/GlobalVariables.h"
#include "game/frame/state/HalvaneConfig.h"
#include "game/frame/storage/PlayerPrefWrapper.h"
#include "game/meta/economy/LivesManager.h"
#include "game/meta/economy/StoreManager.h"
#include "game/meta/economy/WelcomePack.h"
#include "game/services/analytics/AllAnalyticsManager.h"

namespace brix {
namespace {

constexpr float kWelcomeDelay = 1;
constexpr float kFlightSeconds = 0.5F;
constexpr float kCountStepSeconds = 0.01F;
constexpr float kBetweenCountsSeconds = 0.1F;
// Must come out above 0, so the starting balance has to be at least 10; with a step of 0 the count
// in AnimationOnCollect would never arrive.
constexpr int kCoinsPerCountStep = HalvaneConfig::STARTING_COIN_BALANCE / 10;
constexpr char kWelcomeSource[] = "welcome_bonus";

int Coins() {
    return StoreManager::GetBalance(StoreManager::COINS_ITEM_ID);
}

int WaitingWelcomeCoins() {
    return PlayerPrefWrapper::GetPlayerPrefsInt(PlayerPrefKeys::CoinReward);
}

/// Saved in one go, so that quitting can neither lose the pack nor have it paid twice.
void GrantWelcomePack() {
    // Read before the key is deleted below, as both the gift and the analytics event need the
    // amount.
    const int coins = WaitingWelcomeCoins();
    StoreManager::Give(StoreManager::COINS_ITEM_ID, coins);
    PlayerPrefWrapper::DeletePlayerPrefsKey(PlayerPrefKeys::CoinReward);
    PlayerPrefWrapper::SetPlayerPrefsInt(PlayerPrefKeys::IsRewardCollected, 1);
    LivesManager::Instance()->UpdateReward();
    Preferences::Save();
    AllAnalyticsManager::RecordSourceCoinsEconomyEvent(kWelcomeSource, coins);
    AllAnalyticsManager::RecordSourceEnergyEconomyEvent(kWelcomeSource, LMConfig::TOTAL_LIFE_SLOTS);
    AllAnalyticsManager::RecordUserProperties();
}

}  // namespace

void TopBarUi::Block(bool isOn) {
    if (Instance) Instance->EnableBlockerStatus(isOn);
}

void TopBarUi::HideForLesson() {
    if (Instance) Instance->gameObject->SetActive(false);
}

void TopBarUi::OnCreate() {
    EnableBlockerStatus(false);
    Instance = this;
    // Added at creation and not in OnEnable, because the bar has to hear of the home screen while
    // it is inactive.
    ScreenManager::OnScreenChange.Add(this, &TopBarUi::OnScreenChange);
}

void TopBarUi::OnEnable() {
    Listen(this, StoreManager::onStoreGiveCallback, &TopBarUi::UpdateCoinCount);
    Listen(this, WelcomePack::OnCoinCollect, &TopBarUi::OnCoinCollect);
    Listen(this, EventID::EVENT_INNINGS_START, [this] { gameObject->SetActive(false); });
    // Comes last and calls the overridden UpdateCoinCount, so enabling the bar also starts the
    // welcome check.
    TopBar::OnEnable();
}

void TopBarUi::OnScreenChange(Screen screen) {
    if (screen == Screen::Home) gameObject->SetActive(true);
}

// Until the welcome pack is collected, the timer neither slides out nor gets new text.
bool TopBarUi::IsTimerInUse() const {
    return PlayerPrefWrapper::GetPlayerPrefsInt(PlayerPrefKeys::IsRewardCollected) == 1;
}

void TopBarUi::UpdateCoinCount() {
    TopBar::UpdateCoinCount();
    if (GlobalVariables::IsPlayerComingFromFirstTimeOnboarding) return;
    // Updates in quick succession restart the wait, so one check is left instead of several that
    // could each open the pack.
    welcomeCheck.Stop();
    welcomeCheck = StartRoutine(ShowWelcomeScreen());
}

Routine TopBarUi::ShowWelcomeScreen() {
    // No level may be started under a pack that is about to open.
    const bool isExpected = WaitingWelcomeCoins() > 0;
    if (isExpected) EnableBlockerStatus(true);
    co_await Seconds(kWelcomeDelay);
    // Read again, since the amount may have changed during the wait. Coins that arrived meanwhile
    // open the pack too; if expected ones are gone, the blocker is lifted. When the pack opens,
    // the blocker stays on.
    if (WaitingWelcomeCoins() > 0) {
        ScreenManager::Instance->ChangeScreen(Screen::WelcomePack, ScreenType::Additive, true);
    } else if (isExpected) {
        EnableBlockerStatus(false);
    }
}

void TopBarUi::OnCoinCollect() {
    grant.Stop();
    grant = StartRoutine(AnimationOnCollect());
}

Routine TopBarUi::AnimationOnCollect() {
    const auto lives = LivesManager::Instance();
    // Both counts are taken before the grant, which raises the real ones at once; read later, they
    // would leave nothing to count up.
    int shownCoins = Coins();
    int shownLives = lives->getCurrentLives();
    GrantWelcomePack();
    co_await Seconds(kFlightSeconds);

    while (shownCoins < Coins()) {
        // The minimum keeps the last step from overshooting: with a step of 100, a climb from 0 to
        // 250 shows 100, 200 and 250. The target is read anew each time, so a balance that changes
        // midway is followed.
        shownCoins = std::min(shownCoins + kCoinsPerCountStep, Coins());
        coinCount->text = std::to_string(shownCoins);
        co_await Seconds(kCountStepSeconds);
    }
    co_await Seconds(kBetweenCountsSeconds);
    // Going from 0 to 10 lives takes ten steps, one life each.
    while (shownLives < lives->getCurrentLives()) {
        currentLifeText->text = fmt::format("{}/{}", ++shownLives, lives->getCurrentLives());
        co_await Seconds(kCountStepSeconds);
    }
}

void TopBarUi::OnClickLoseEnergy() {
    LivesManager::Instance()->looseOneLife();
}

}  // namespace brix

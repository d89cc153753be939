/*
 * Runs the welcome reward screen. Enabling it fills in the amounts, marks the reward as given and
 * blocks the top bar. The first press of collect starts two routines side by side: one sends off
 * the movers, the other waits and then closes the screen. The closing routine sets isClosed, which
 * OnDestroy reads to tell a finished pack from one torn down early.
 */
#include "game/meta/economy/WelcomePack.h"

#include "engine/async/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/backend/model/HalvServerDataCache.h"
#include "game/frame/screens/ScreenManager.h"
#include "game/frame/state/GlobalVariables.h"
#include "game/frame/storage/PlayerPrefWrapper.h"
#include "game/meta/dashboard/widgets/MoveAlongPath.h"
#include "game/meta/economy/LivesManager.h"
#include "game/meta/economy/TopBarUi.h"
#include "game/services/analytics/AllAnalyticsManager.h"

namespace brix {
namespace {

constexpr float kEnergyFollowsSeconds = 0.25F;
constexpr float kCloseDelay = 1.5F;

}  // namespace

void WelcomePack::OnEnable() {
    // Both movers stay disabled until ShowBoth, while the objects they animate can already be
    // seen.
    for (const auto mover : {coin, energy}) {
        mover->SetEnabled(false);
        mover->toAnimate->SetActive(true);
    }
    energyText->text = std::to_string(LMConfig::TOTAL_LIFE_SLOTS);
    coinText->text = std::to_string(PlayerPrefWrapper::GetPlayerPrefsInt(PlayerPrefKeys::CoinReward));

    // Set on showing, not on collecting, so it holds even if the button is never pressed.
    PlayerPrefWrapper::SetPlayerPrefsInt(PlayerPrefKeys::IsRewarded, 1);
    if (HalvServerDataCache::Insatnce) ModeProgressionContainer::UpdateOfflineOnboarding();
    OnRewardClaim();
    TopBarUi::Block(true);
    AllAnalyticsManager::RecordWelcomeTrigger();
}

void WelcomePack::CollectCoins() {
    // The exchange returns the old value, so a second press stops here and cannot start another
    // pair of routines.
    if (std::exchange(isClicked, true)) return;
    AllAnalyticsManager::RecordWelcomeOnClick();
    StartRoutine(ShowBoth());
    OnCoinCollect(collectButtonTransform);
    StartRoutine(Close());
}

Routine WelcomePack::ShowBoth() {
    energyText->gameObject->SetActive(false);
    coinText->gameObject->SetActive(false);
    bg->SetActive(false);
    coin->SetEnabled(true);
    co_await Seconds(kEnergyFollowsSeconds);
    energy->SetEnabled(true);
}

Routine WelcomePack::Close() {
    co_await Seconds(kCloseDelay);
    co_await NextFrame();
    GlobalVariables::CurrentSelectedLevelIndex = GlobalVariables::HighestUnlockedLevelIndex;
    TopBarUi::Block(false);
    // Set before the screen is closed, so that OnDestroy finds it true when closing destroys this
    // component.
    isClosed = true;
    ScreenManager::Instance->CloseScreenOf(*gameObject);
}

void WelcomePack::OnDestroy() {
    // A pack that goes with its scene has no map to return to.
    if (isClosed && ScreenManager::Instance) {
        ScreenManager::Instance->ChangeScreen(Screen::Match_Details, ScreenType::Additive, true);
    }
}

}  // namespace brix

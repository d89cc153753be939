/*
 * Fills in the popup for the selected level and takes the player from Play into the match. On Play
 * the energy is checked and spent, and the match scene loads in the background while the loss is
 * shown; the scene may start only when the delay is over. One flag joins Play and Close, so that
 * whichever comes first shuts out the other.
 */
#include "game/meta/career/LevelDetailsPopup.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "game/backend/progress/PlayerDataManager2.h"
#include "game/frame/scenes/PersistentSceneManager.h"
#include "game/frame/screens/ScreenManager.h"
#include "game/frame/state/GlobalVariables.h"
#include "game/frame/state/HalvaneConfig.h"
#include "game/frame/util/HalvaneUtils.h"
#include "game/meta/career/MatchDetailsAnimsUi.h"
#include "game/meta/economy/LivesManager.h"
#include "game/meta/economy/OutOfResourceUi.h"
#include "game/meta/economy/TopBarUi.h"
#include "game/services/analytics/AllAnalyticsManager.h"
#include "game/tutorial/bowling/BowlingTutorialAnalytics.h"

namespace brix {
namespace {

/// Long enough to see the energy go.
constexpr float kPayingSeconds = 0.7F;

void SpendLife() {
    if (const auto lives = LivesManager::Instance()) lives->looseOneLife();
    if (MatchDetailsAnimsUi::Instance) MatchDetailsAnimsUi::Instance->PlayMinusOneEnergyAnimation();
    AllAnalyticsManager::RecordSinkEnergyEconomyEvent("match", 1);
}

/// Begins to load the selected level, and returns what lets it start.
Action<> PreloadScene() {
    // The tutorial is not loaded ahead; its whole load waits for the delay to end.
    if (GlobalVariables::IsPlayingBowlingTutorial()) return &LoadBowlingTutorial;
    const auto load = PersistentSceneManager::Instance->LoadSceneAdditiveAsync(kCricketSimScene);
    // Without a load there is nothing to release, so the delayed call gets an empty action.
    if (!load) return {};
    // Held back so that a quick load cannot cover the energy animation.
    load->allowActivation = false;
    return Unowned([load] { load->allowActivation = true; });
}

}  // namespace

void LoadBowlingTutorial() {
    BowlingTutorialAnalytics::Init();
    TopBarUi::HideForLesson();
    PersistentSceneManager::Instance->LoadSceneAdditive(kBowlingTutorialScene);
}

void LevelDetailsPopup::OnEnable() {
    // Copied once, so the popup keeps to its level; whoever opens it must set the selection first.
    levelIndex = GlobalVariables::CurrentSelectedLevelIndex;
    const auto data = PlayerDataManager2::Instance();
    ShowLevel(data->playerData.levelStats.at(levelIndex).GetStarsAchieved());
    for (int row = 0; row < std::ssize(rewardsTexts); ++row) {
        // Rewards go by stars, counted from 1: row 0 shows the reward for one star.
        rewardsTexts[row]->text = std::to_string(data->GetLevelRewardData(levelIndex).GetRewardTokens(row + 1));
    }
    energyPanel->SetActive(CostsEnergy());
    TopBarUi::Block(true);
    AllAnalyticsManager::RecordMatchPlayTrigger();
}

void LevelDetailsPopup::OnDestroy() {
    TopBarUi::Block(false);
}

bool LevelDetailsPopup::CostsEnergy() const {
    // Levels before the one that unlocks multiplayer are free: if that index were 5, index 4 would
    // cost nothing and 5 one life.
    return levelIndex >= HalvaneConfig::MULTIPLAYER_UNLOCK_LEVEL;
}

bool LevelDetailsPopup::IsEnergyAvailableForPlay() {
    const auto lives = LivesManager::Instance();
    // With no lives manager, play is allowed, and SpendLife then takes no life.
    return !lives || lives->canLooseLife();
}

void LevelDetailsPopup::OnClickPlay() {
    if (isAnyButtonClicked) return;
    if (CostsEnergy() && !IsEnergyAvailableForPlay()) {
        OutOfResourceUi::Open();
        return;
    }
    // Set only after the energy check, so that a player turned away there can still press Play or
    // Close.
    isAnyButtonClicked = true;
    GlobalVariables::coinSaveCount = 0;
    ++GlobalVariables::MatchCountThisSession;
    if (CostsEnergy()) SpendLife();
    // PreloadScene runs now, as the argument is evaluated; only the action it returns waits.
    HalvaneUtils::DelayedCallback(CostsEnergy() ? kPayingSeconds : 0, PreloadScene());
    AllAnalyticsManager::RecordMatchPlayTapped(levelIndex + 1);
}

void LevelDetailsPopup::CloseMatchDetails() {
    // Once the match is on its way, the map must not be uncovered; once the map is, no match may start.
    if (!std::exchange(isAnyButtonClicked, true)) ScreenManager::Instance->CloseScreenOf(*gameObject);
}

}  // namespace brix

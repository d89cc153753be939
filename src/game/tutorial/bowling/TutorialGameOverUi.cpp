/*
 * Presents the tutorial's result and records it as soon as the panel is enabled. OnEnable fills
 * the objective ticks, starts the star animation and saves without waiting for it, so leaving
 * early does not lose the result. The level comes from CurrentSelectedLevelIndex, which
 * TutorialBowlingSoundManager sets.
 */
#include "game/tutorial/bowling/TutorialGameOverUi.h"

#include <utility>

#include "engine/async/Waits.h"
#include "engine/ui/Text.h"
#include "game/backend/progress/PlayerDataManager2.h"
#include "game/frame/loading/LoadingScreenUi.h"
#include "game/frame/scenes/PersistentSceneManager.h"
#include "game/frame/scenes/SceneNames.h"
#include "game/frame/state/GlobalVariables.h"
#include "game/meta/economy/StoreManager.h"
#include "game/services/analytics/AllAnalyticsManager.h"
#include "game/tutorial/bowling/TutorialBowlingSoundManager.h"
#include "game/tutorial/common/TutorialObjectivesUi.h"

namespace brix {

void TutorialGameOverUi::OnEnable() {
    int row = 0;
    for (const auto& objective : objectives)
        objective->Init(GlobalVariables::CurrentSelectedLevelIndex, row++, starCount);
    StartRoutine(ShowStars());
    if (const auto sounds = TutorialBowlingSoundManager::Instance) sounds->PlayGameOverUiSound();
    SaveResult();
}

Routine TutorialGameOverUi::ShowStars() {
    for (const auto& star : stars) star->SetActive(false);
    for (const auto& star : stars) {
        star->SetActive(true);
        // The wait follows each star, so at the default 0.8 the second and third appear 0.8 and
        // 1.6 seconds after the first.
        co_await Seconds(waitBetweenStars);
    }
}

void TutorialGameOverUi::SaveResult() {
    const int level = GlobalVariables::CurrentSelectedLevelIndex;
    const auto data = PlayerDataManager2::Instance();
    LevelStats& stats = data->playerData.levelStats.at(level);
    // Has to be read before UpdateObjectiveStatus changes the stars. With three already earned, 3
    // < 3 is false and a replay skips the save.
    const bool isBetter = stats.GetStarsAchieved() < starCount;
    // Coins are due only while this level is the highest one unlocked, so a replay after further
    // progress gives none.
    const bool isFirstWin = level == GlobalVariables::HighestUnlockedLevelIndex;
    const int coinReward = data->GetLevelRewardData(level).GetRewardTokens(starCount);

    // Stars and coins reach the disk in one write: the coins are due only as long as the level is not won.
    stats.UpdateObjectiveStatus(starCount);
    if (isFirstWin) {
        StoreManager::Give(StoreManager::COINS_ITEM_ID, coinReward);
        AllAnalyticsManager::RecordSourceCoinsEconomyEvent("match", coinReward);
    }
    if (isBetter) data->SaveLevelProgressionData();
    reward->SetActive(isFirstWin);
    rewardText->text = "+" + std::to_string(coinReward);
}

void TutorialGameOverUi::OnClickContinueToMainMenu() {
    // A second tap while the menu loads would request the scene again.
    if (std::exchange(isLeaving, true)) return;
    LoadingScreenUi::Instance->ShowgenericLoadingScreen();
    PersistentSceneManager::Instance->LoadSceneAdditive(kMainMenuScene);
    GlobalVariables::IsPlayerComingFromBowlingOnboarding = true;
}

void TutorialGameOverUi::OnClickRetry() {
    AllAnalyticsManager::RecordMatchResultPopup("retry");
}

}  // namespace brix

/*
 * Takes snapshots of the running game from its globals and from components looked up in the loaded
 * scenes. Each call reads afresh and keeps nothing, and a manager that is absent leaves its fields
 * at their defaults.
 */
#include "playtest/Observations.h"

#include <algorithm>

#include "engine/scene/Scenes.h"
#include "engine/ui/CanvasQuery.h"
#include "game/backend/progress/PlayerDataManager2.h"
#include "game/frame/screens/ScreenManager.h"
#include "game/match/cycle/ScoreTracker.h"
#include "game/meta/economy/LivesManager.h"
#include "game/meta/economy/StoreManager.h"

namespace brix::observe {

std::string SceneName() {
    return Scenes::LoadedNames().empty() ? "" : Scenes::Active().name;
}

std::string ScreenName() {
    const Ref<ScreenManager> manager = ScreenManager::Instance;
    return std::string(ToString(manager ? manager->GetCurrentScreen() : Screen::None));
}

bool ShowsText(std::string_view part) {
    return std::ranges::any_of(VisibleNodes(), [part](const auto& node) { return node.text.find(part) != part.npos; });
}

Score CurrentScore() {
    return {.runs = ScoreTracker::interimTeamRuns,
            .wickets = ScoreTracker::interimTeamWickets,
            .balls = ScoreTracker::interimOverallBallsCompleted,
            .target = ScoreTracker::target};
}

Progress CurrentProgress() {
    // The game's index counts from 0, so index 4 is reported as level 5.
    Progress progress{.level = GlobalVariables::CurrentSelectedLevelIndex + 1};
    // The balance is asked for only once the inventory holds the coins item; until then coins stay
    // 0.
    if (StoreManager::StoreInventory.contains(StoreManager::COINS_ITEM_ID)) {
        progress.coins = StoreManager::GetBalance(StoreManager::COINS_ITEM_ID);
    }
    if (auto* lives = Scenes::FindComponent<LivesManager>()) progress.lives = lives->getCurrentLives();
    if (const auto* data = Scenes::FindComponent<PlayerDataManager2>()) {
        for (std::size_t i = 0; i < progress.stars.size(); ++i) {
            // The checked at() throws if the player's data holds fewer levels than the stars
            // array.
            progress.stars[i] = data->playerData.levelStats.at(i).GetStarsAchieved();
        }
    }
    return progress;
}

}  // namespace brix::observe

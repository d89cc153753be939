/*
 * Stores the trophies and the result text in GlobalVariables first, then hands the result to
 * QuestTracker and the whole payload to StatsManager, so both run with the globals already set for
 * this match.
 */
#include "game/match/cycle/HandlerAtGameOver.h"

#include "game/backend/stats/StatsManager.h"
#include "game/frame/events/Payload.h"
#include "game/frame/state/GameResult.h"
#include "game/frame/state/GlobalVariables.h"
#include "game/frame/state/HalvaneConfig.h"
#include "game/meta/quests/QuestTracker.h"

namespace brix {

void HandlerAtGameOver::AssignDataInSync(const Payload& args) {
    const auto reward = [](int trophies, const char* resultText) {
        GlobalVariables::RewardTrophy = trophies;
        GlobalVariables::MultiplayerGameResult = resultText;
    };
    const auto result = args["gameResult"].Get<GameResult>();
    if (result == GameResult::WIN) {
        reward(HalvaneConfig::MULTIPLAYER_WIN_REWARD_TROPHY, HalvaneConfig::GAME_RESULT_WIN);
    } else if (result == GameResult::DRAW) {
        reward(HalvaneConfig::MULTIPLAYER_DRAW_REWARD_TROPHY, HalvaneConfig::GAME_RESULT_DRAW);
    } else {
        // Whatever is neither WIN nor DRAW ends up here, so a payload that still carried
        // IN_PROGRESS would be booked as a loss.
        reward(HalvaneConfig::MULTIPLAYER_LOSE_REWARD_TROPHY, HalvaneConfig::GAME_RESULT_LOSE);
    }
    QuestTracker::pInstance->GameEndCallback(result);
    StatsManager::Instance->StoreData(args);
}

}  // namespace brix

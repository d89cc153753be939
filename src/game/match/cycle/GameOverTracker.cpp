/*
 * Decides when a match is over, with what result, and who hears of it. A completed innings settles
 * the result, and the end of that delivery announces it on the bus, where the cycle manager and
 * the camera pick it up. ForceEndGame and ForceEndGameFromAcceptDefeat settle and announce at
 * once. hasGameEnded ties these paths together: once it is set, later innings ends and
 * disconnections change nothing.
 */
#include "game/match/cycle/GameOverTracker.h"

#include <stdexcept>
#include <utility>

#include "engine/async/Waits.h"
#include "game/backend/progress/PlayerDataManager2.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/screens/ScreenManager.h"
#include "game/frame/state/GlobalVariables.h"
#include "game/match/cycle/GameCycleManagerBase.h"
#include "game/match/cycle/ScoreTracker.h"
#include "game/match/room/MultiplayerMatchHandler.h"
#include "game/services/analytics/AllAnalyticsManager.h"
#include "game/services/analytics/UserProperties.h"

namespace brix {
namespace {

// Returns a reference into the saved player data, so changes made through it are changes to the
// progress itself. An index outside the list throws.
LevelStats& CurrentLevelStats() {
    auto& levels = PlayerDataManager2::Instance()->playerData.levelStats;
    const int index = GlobalVariables::CurrentSelectedLevelIndex;
    if (index < 0 || index >= std::ssize(levels)) {
        throw std::out_of_range(
            "GameOverTracker, EventMatchCompleted(), CurrentSelectedLevelIndex, IndexOutOfRange, Index:" +
            std::to_string(index));
    }
    return levels[index];
}

// At once rather than on the result screen, which a player may never see to its end.
void PayForWin() {
    const int level = GlobalVariables::CurrentSelectedLevelIndex;
    // Only the highest unlocked level pays, so replaying an earlier one gives no coins.
    if (level != GlobalVariables::HighestUnlockedLevelIndex) return;
    const auto rewards = PlayerDataManager2::Instance()->GetLevelRewardData(level);
    StoreManager::Give(StoreManager::COINS_ITEM_ID, rewards.GetRewardTokens(CurrentLevelStats().GetStarsAchieved()));
}

void ShowDisconnectionPopup() {
    ScreenManager::Instance->ChangeScreen(Screen::DisconnectionPopup, ScreenType::Replace, true);
}

bool WasMatchAbandoned() {
    const auto room = MultiplayerMatchHandler::pInstance;
    // Before the game has started, or in the career, a missing opponent or room does not count as
    // abandonment.
    if (GlobalVariables::GetIsSinglePlayer() || !room || !room->IsGameStarted) return false;
    // Either cause will do: the opponent has gone, or this player is no longer in the room.
    return GlobalVariables::hasOpponentLeft || !room->IsInRoom();
}

}  // namespace

void GameOverTracker::OnCreate() {
    Instance = this;
    gameResult = GameResult::IN_PROGRESS;
}

void GameOverTracker::OnEnable() {
    Listen(this, EventID::EVENT_PHOTON_OPPONENT_LEFT_ROOM, &GameOverTracker::Callback_Opponent_Left);
    Listen(this, EventID::EVENT_PHOTON_DISCONNECTED, &GameOverTracker::Callback_Disconnected);
    Listen(this, EventID::EVENT_END_OF_DELIVERY, &GameOverTracker::Callback_End_Of_Delivery);
    Listen(this, EventID::EVENT_END_OF_INNINGS, &GameOverTracker::Callback_End_Of_Innings);
    // The HUD sweeps away a popup that was asked for as the scene arrived, before that popup has started.
    if (WasMatchAbandoned()) CallAfter(0, {this, [] { ShowDisconnectionPopup(); }});
}

void GameOverTracker::Callback_Opponent_Left() {
    // Remembered even after the match has ended, and it keeps a later disconnection from opening
    // the popup a second time.
    hasOpponentLeft = true;
    if (!hasGameEnded) ShowDisconnectionPopup();
}

// After the last ball the popup could no longer end the match, and would only cover its result.
void GameOverTracker::Callback_Disconnected() {
    if (!hasOpponentLeft && !hasGameEnded) ShowDisconnectionPopup();
}

void GameOverTracker::Callback_End_Of_Delivery() {
    // The innings can end while the ball is still being played out, so the result waits here for
    // the delivery to finish. The cycle manager decides only at the end of the frame and so
    // already knows it.
    if (hasGameEnded) HalvEventHandler::TriggerEvent(EventID::EVENT_ANNOUNCE_GAME_OVER, gameResult);
}

void GameOverTracker::Callback_End_Of_Innings() {
    if (GlobalVariables::GetIsSinglePlayer()) {
        // A match that was already ended must not be judged, rewarded or reported again.
        if (hasGameEnded) return;
        CheckForGameOverCondition();
        // Stars are updated before the report, because EventMatchCompleted sends the level's star
        // count.
        if (gameResult == GameResult::WIN) UpdateStarCount();
        EventMatchCompleted();
    } else if (ScoreTracker::IsSecondInningComplete()) {
        CheckForGameOverCondition();
    }
}

void GameOverTracker::CheckForGameOverCondition() {
    // A result is set once; later calls leave it, and the reports that go with it, alone.
    if (gameResult != GameResult::IN_PROGRESS) return;
    hasGameEnded = true;
    if (GlobalVariables::GetIsSinglePlayer()) {
        // Level scores do not win a chase in the career.
        gameResult = ScoreTracker::interimTeamRuns >= ScoreTracker::target ? GameResult::WIN : GameResult::LOSS;
    } else {
        gameResult = ScoreTracker::GetGameResult();
        // Must follow the assignment above, since the report reads gameResult.
        EventMultiplayerMatchCompleted();
    }
}

void GameOverTracker::UpdateStarCount() {
    const auto playerData = PlayerDataManager2::Instance();
    const auto isWithinObjective = [&](int objective) {
        return ScoreTracker::totalBallsFaced <=
               playerData->GetLevelObjective(GlobalVariables::CurrentSelectedLevelIndex, objective);
    };
    // Fewer balls earn more stars. If objective 2 allows 12 balls and objective 1 allows 18, a win
    // in 12 gives 3 stars, in 15 gives 2, and in 20 gives 1, as any win is worth at least one.
    currentGameStarCount = isWithinObjective(2) ? 3 : (isWithinObjective(1) ? 2 : 1);

    LevelStats& stats = CurrentLevelStats();
    const bool isBetter = stats.GetStarsAchieved() < currentGameStarCount;
    // The stored count only rises: winning with 2 stars after an earlier 3 leaves the 3. It is
    // raised before PayForWin, whose reward depends on the stars achieved.
    if (isBetter) stats.UpdateObjectiveStatus(currentGameStarCount);
    // Before the stars are saved, so that both reach the disk in one write: a level that is won never pays again.
    PayForWin();
    if (isBetter) playerData->SaveLevelProgressionData();
}

void GameOverTracker::EventMatchCompleted() {
    // The exchange sets the flag and returns its old value, so the match is reported once even if
    // both the innings end and an accepted defeat come through here.
    if (std::exchange(isTriggeredmatchCompletedEvents, true)) return;
    const bool won = gameResult == GameResult::WIN;
    UserProperties::UpdateMatchCount(won);
    // Levels are indexed from 0 but reported from 1, so index 0 goes out as level 1.
    AllAnalyticsManager::RecordMatchCompleted(GlobalVariables::CurrentSelectedLevelIndex + 1, won,
                                              CurrentLevelStats().GetStarsAchieved());
}

void GameOverTracker::EventMultiplayerMatchCompleted() {
    // A draw is counted as a match that was not won.
    UserProperties::UpdateMultiplayerMatchCount(gameResult == GameResult::WIN);
    AllAnalyticsManager::RecordMultiplayerMatchCompleted(gameResult);
    if (gameResult == GameResult::DRAW) AllAnalyticsManager::UpdateInningsEndReason(InningsEndReason::nil, true);
}

void GameOverTracker::ForceEndGame(GameResult result) {
    // The first ending stands: if the match is already over, neither the result nor the reports
    // are touched.
    if (std::exchange(hasGameEnded, true)) return;
    gameResult = result;
    EventMultiplayerMatchCompleted();
    // Between the innings the running score is already the new side's, but the roles are still the old ones.
    if (!ScoreTracker::IsBetweenInnings()) ScoreTracker::UpdatePostMatchScorecard();
    // The announcement has to precede the call below, because hearing it is what sets the cycle
    // manager's own hasGameEnded. Without that flag the manager would go on to the next ball
    // instead of the result.
    HalvEventHandler::TriggerEvent(EventID::EVENT_ANNOUNCE_GAME_OVER, gameResult);
    GameCycleManagerBase::Instance->ShowUiScreenIfNeeded();
}

void GameOverTracker::ForceEndGameFromAcceptDefeat() {
    hasGameEnded = true;
    // Giving up counts as a loss unless the runs stand exactly at the target.
    gameResult = HasGameEndedInADraw() ? GameResult::DRAW : GameResult::LOSS;
    EventMatchCompleted();
    // Unlike ForceEndGame, this opens no screen; the cycle manager has its own
    // ForceEndGameFromAcceptDefeat, to be called after this one.
    HalvEventHandler::TriggerEvent(EventID::EVENT_ANNOUNCE_GAME_OVER, gameResult);
}

bool GameOverTracker::HasGameEndedInADraw() {
    return ScoreTracker::interimTeamRuns == ScoreTracker::target;
}

}  // namespace brix

/*
 * Runs a career level without a second phone to wait for. OnStart opens the innings and the HUD,
 * and the first ball follows after a fixed wait. At the end of a ball the base class decides
 * first, and this class then adds the result screen or the wicket-save offer.
 */
#include "game/match/cycle/GameCycleManagerSinglePlayer.h"

#include "engine/async/Waits.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/loading/LoadingScreenUi.h"
#include "game/frame/screens/ScreenManager.h"
#include "game/frame/state/GlobalVariables.h"

namespace brix {
namespace {

/// As long as the camera's opening flight.
constexpr double bothRedyDeliveryWaitTime = 4;
constexpr double kVictoryCutsceneTime = 1.1;
// Both waits are shorter than the camera's turns of 2 and 3 seconds, so the result opens while the
// view is still moving.
constexpr double kDefeatCutsceneTime = 2;

}  // namespace

void GameCycleManagerSinglePlayer::OnCreate() {
    GameCycleManagerBase::OnCreate();
    GlobalVariables::SetGameMode(GameMode::SinglePlayer);
}

void GameCycleManagerSinglePlayer::OnStart() {
    HalvEventHandler::TriggerEvent(EventID::EVENT_INNINGS_START);
    StartRoutine(BowlAfterOpening());
    ScreenManager::Instance->ChangeScreen(Screen::SinglePlayerHUD, ScreenType::Replace, true);
    if (LoadingScreenUi::Instance) LoadingScreenUi::Instance->DisableLoadingScreen();
}

Routine GameCycleManagerSinglePlayer::BowlAfterOpening() {
    co_await Seconds(bothRedyDeliveryWaitTime);
    ResumeGameplay();
}

void GameCycleManagerSinglePlayer::HandleResumeGameplay() {
    // Nobody else has to confirm, so readiness is announced directly.
    HalvEventHandler::TriggerEvent(EventID::EVENT_BOTH_READY_DELIVERY);
}

void GameCycleManagerSinglePlayer::ShowUiScreenIfNeeded() {
    GameCycleManagerBase::ShowUiScreenIfNeeded();
    // The end of the game comes first: a wicket that also ends the match leads to the result, with
    // no offer to save it.
    if (hasGameEnded) {
        StartRoutine(ShowResultAfterCutscene());
    } else if (hasPlayer1LostWicket) {
        // The base class has returned without resuming, so no ball is bowled while the offer is
        // open.
        ReleaseSticks();
        Interrupt(Screen::SaveWicket);
    }
}

Routine GameCycleManagerSinglePlayer::ShowResultAfterCutscene() {
    co_await Seconds(hasPlayerWon ? kVictoryCutsceneTime : kDefeatCutsceneTime);
    ScreenManager::Instance->ChangeScreen(Screen::SinglePlayerGameOver, ScreenType::Replace, true);
}

}  // namespace brix

#include "game/match/cycle/GameCycleManagerMultiplayer.h"

#include <utility>
#include "game/frame/screens/ScreenManager.h"
#include "game/match/room/MultiplayerMatchHandler.h"

namespace brix {

void GameCycleManagerMultiplayer::OnCreate() {
    GameCycleManagerBase::OnCreate();
    ScreenManager::Instance->ChangeScreen(Screen::HUD, ScreenType::Replace, false);
}

void GameCycleManagerMultiplayer::HandleResumeGameplay() {
    MultiplayerMatchHandler::pInstance->SendReadyDelivery(hasInningsEnded);
}

void GameCycleManagerMultiplayer::ShowUiScreenIfNeeded() {
    GameCycleManagerBase::ShowUiScreenIfNeeded();
    // A ball that was in play when the match was forfeited still comes to its end.
    if (!hasGameEnded || std::exchange(hasShownResult, true)) return;
    MultiplayerMatchHandler::pInstance->LeaveRoom();
    MultiplayerMatchHandler::pInstance->IsGameStarted = false;
    ScreenManager::Instance->ChangeScreen(Screen::GameOver, ScreenType::Replace, true);
}

}  // namespace brix

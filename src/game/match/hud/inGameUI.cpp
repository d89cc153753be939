#include "game/match/hud/inGameUI.h"

#include "engine/core/Time.h"
#include "game/frame/screens/ScreenManager.h"
#include "game/services/analytics/AllAnalyticsManager.h"

namespace brix {

void inGameUI::PausePressed() {
    if (ScreenManager::Instance->GetCurrentScreen() != Screen::SinglePlayerHUD) return;
    // At once, so that the match asks for no other screen while the popup loads.
    Time::SetScale(0);
    ScreenManager::Instance->ChangeScreen(Screen::Pause, ScreenType::Additive_Hide, true);
    AllAnalyticsManager::RecordGamePauseClicked();
}

// A result screen asked for in the very frame of the press cancels the popup, which then cannot start time again.
void inGameUI::OnDestroy() {
    Time::SetScale(1);
}

}  // namespace brix

/*
 * Collects what happens during a ball in flags and reads them once the delivery is over.
 * ShowUiScreenIfNeeded checks them in order of weight: the end of the game, a change of innings, a
 * wicket to save, the end of an over. If none applies, it asks the subclass for the next ball.
 */
#include "game/match/cycle/GameCycleManagerBase.h"

#include "engine/async/Waits.h"
#include "game/batting/input/JoystickDecider.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/screens/ScreenManager.h"
#include "game/frame/state/GlobalVariables.h"
#include "game/match/cycle/ScoreTracker.h"

namespace brix {

void GameCycleManagerBase::OnEnable() {
    Listen(this, EventID::EVENT_BOTH_READY_DELIVERY, [this] {
        // The flags last until both sides are ready for the next ball, because a screen or the
        // two-player ready message may still read them after the decision.
        hasOverEnded = hasInningsEnded = hasGameEnded = hasPlayer1LostWicket = hasPlayer2LostWicket = false;
    });
    Listen(this, EventID::EVENT_END_OF_DELIVERY, [this] { StartRoutine(DecideAtEndOfFrame()); });
    Listen(this, EventID::EVENT_END_OF_OVER, [this] { hasOverEnded = true; });
    Listen(this, EventID::EVENT_END_OF_INNINGS, [this] { hasInningsEnded = true; });
    Listen(this, EventID::EVENT_WICKET_LOST, [this](const Payload& batsman) {
        // Exactly one of the two flags is set, as any value other than kPlayer1 counts as the
        // second player.
        hasPlayer1LostWicket = batsman.Get<int>() == ScoreTracker::kPlayer1;
        hasPlayer2LostWicket = !hasPlayer1LostWicket;
    });
    Listen(this, EventID::EVENT_ANNOUNCE_GAME_OVER, [this](const Payload& result) {
        hasGameEnded = true;
        hasPlayerWon = result.Get<GameResult>() == GameResult::WIN;
    });
}

// The wait lets every listener of the delivery's end run first, the game-over announcement among them.
Routine GameCycleManagerBase::DecideAtEndOfFrame() {
    co_await EndOfFrame();
    ShowUiScreenIfNeeded();
}

void GameCycleManagerBase::ShowUiScreenIfNeeded() {
    const bool isCareer = GlobalVariables::GetIsSinglePlayer();
    if (hasGameEnded) {
        GlobalVariables::HasUserFinishedAnyLevel = true;
        ReleaseSticks();
        // No screen opens here; the overrides in the subclasses show the result after this
        // returns.
        return;
    }
    if (!isCareer && hasInningsEnded && ScoreTracker::IsSecondInning()) {
        ReleaseSticks();
        Interrupt(Screen::InningsChange);
        return;
    }
    const bool awaitsWicketSave = isCareer && hasPlayer1LostWicket;
    // The order matters, since ChekIfOverEnded opens a screen as a side effect. When a wicket
    // awaits saving it is not called, so an over that ended on the same ball does not put its
    // screen up as well.
    if (awaitsWicketSave || ChekIfOverEnded()) return;
    if (!isCareer && hasPlayer2LostWicket) ReleaseSticks();
    ResumeGameplay();
}

bool GameCycleManagerBase::ChekIfOverEnded() {
    if (!hasOverEnded) return false;
    ReleaseSticks();
    Interrupt(Screen::OverChange);
    return true;
}

void GameCycleManagerBase::ReleaseSticks() {
    // The sticks are reset only if a decider exists in the scene.
    if (JoystickDecider::instance) JoystickDecider::instance->ResetAllJoysticks();
}

void GameCycleManagerBase::Interrupt(Screen screen) {
    ScreenManager::Instance->ChangeScreen(screen, ScreenType::Additive_Hide, true);
}

}  // namespace brix

#include "game/frame/loading/TransitionScreen.h"

#include "game/frame/events/HalvEventHandler.h"

namespace brix {

void TransitionScreen::OnCreate() {
    ListenUntilDestroyed(this, EventID::EVENT_TRANSITION_SCREEN_OPEN, &TransitionScreen::OpenTransitionScreen);
    ListenUntilDestroyed(this, EventID::EVENT_TRANSITION_SCREEN_CLOSE, &TransitionScreen::CloseTransitionScren);
    // No handshake opens them once a match has been forfeited between two balls.
    ListenUntilDestroyed(this, EventID::EVENT_ANNOUNCE_GAME_OVER, &TransitionScreen::OpenTransitionScreen);
}

void TransitionScreen::OpenTransitionScreen() {
    if (isClosed) StartClearing();
}

void TransitionScreen::OnBackWordEnd() {
    ResetValue();
    HalvEventHandler::TriggerEvent(EventID::EVENT_TRANSITION_SCREEN_DISABLE);
}

}  // namespace brix

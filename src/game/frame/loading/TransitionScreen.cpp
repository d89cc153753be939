#include "game/frame/loading/TransitionScreen.h"

#include "game/frame/events/HalvEventHandler.h"

namespace brix {

void TransitionScreen::OnCreate() {
    ListenUntilDestroyed(this, EventID::EVENT_TRANSITION_SCREEN_OPEN, &TransitionScreen::OpenTransitionScreen);
    ListenUntilDestroyed(this, EventID::EVENT_TRANSITION_SCREEN_CLOSE, &TransitionScreen::CloseTransitionScren);
}

void TransitionScreen::OpenTransitionScreen() {
    if (isClosed) StartClearing();
}

void TransitionScreen::OnBackWordEnd() {
    ResetValue();
    HalvEventHandler::TriggerEvent(EventID::EVENT_TRANSITION_SCREEN_DISABLE);
}

}  // namespace brix

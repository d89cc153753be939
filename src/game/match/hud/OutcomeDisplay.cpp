/*
 * Shows a picture for each ball outcome that the event system announces. The badge is hidden on
 * enabling and appears with the first outcome after that.
 */
#include "game/match/hud/OutcomeDisplay.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/state/BallOutcome.h"

namespace brix {

void OutcomeDisplay::OnEnable() {
    Listen(this, EventID::EVENT_OUTCOME_UPDATE,
           [this](const Payload& ball) { ShowOutcomeUi(ball["Outcome"].Get<int>()); });
    outcomeImage->gameObject->SetActive(false);
}

void OutcomeDisplay::ShowOutcomeUi(int runs) {
    // The sprite is set before the badge is shown, so an old picture does not appear.
    outcomeImage->sprite = PictureOf(runs);
    outcomeImage->gameObject->SetActive(true);
}

// Values without a case of their own, 0 among them, get the zero picture. The reference is to a
// member, so it lasts as long as this component.
const Sprite& OutcomeDisplay::PictureOf(int runs) const {
    switch (runs) {
        case 1: return outcomeSprites_1;
        case 2: return outcomeSprites_2;
        case 3: return outcomeSprites_3;
        case kOutcomeFour: return outcomeSprites_4;
        case kOutcomeSix: return outcomeSprites_6;
        case kOutcomeWicket: return outcomeSprites_Out;
        default: return outcomeSprites_0;
    }
}

}  // namespace brix

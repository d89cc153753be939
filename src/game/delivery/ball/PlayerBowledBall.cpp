/*
 * Hides the delivered ball on bat contact, stump contact or the keeper's catch, with one flag
 * remembering the bat. Nothing here clears that flag, so it must be reset between deliveries, as
 * SwipedBall::Reset does.
 */
#include "game/delivery/ball/PlayerBowledBall.h"

#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/state/BallOutcome.h"
#include "game/match/room/MultiplayerMatchHandler.h"

namespace brix {

void PlayerBowledBall::OnEnable() {
    using enum EventID;
    Listen(this, EVENT_BALL2_CONTACT_WITH_BAT, [this] {
        isBall3Trigered = true;
        ToggleBall(false);
    });
    Listen(this, EVENT_BALL2_CONTACT_WITH_STUMP, [this] { ToggleBall(false); });
    Listen(this, EVENT_ON_KEEPER_CATCH_ANIMATION, &PlayerBowledBall::Callback_On_Keeper_Catch_Animation);
}

void PlayerBowledBall::Callback_On_Keeper_Catch_Animation() {
    if (!isBall3Trigered) ReportDotBall();
    ToggleBall(false);
}

void PlayerBowledBall::ReportDotBall() {
    // Without a room, the dot is not sent.
    if (const auto room = MultiplayerMatchHandler::pInstance)
        room->SendOutcomeUpdate(PayloadTable{{"Outcome", kOutcomeDot}});
}

}  // namespace brix

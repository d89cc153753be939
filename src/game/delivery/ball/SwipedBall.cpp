#include "game/delivery/ball/SwipedBall.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "game/delivery/ball/Ball2Controller.h"
#include "game/delivery/tables/GamePlayDataManager.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/state/BallOutcome.h"
#include "game/match/room/MultiplayerMatchHandler.h"

namespace brix {

void SwipedBall::OnEnable() {
    using enum EventID;
    Listen(this, EVENT_BOWLER_AT_RELEASE_FRAME, [this] {
        ToggleBall(true);
        TriggerBall2Animation();
    });
    Listen(this, EVENT_BALL2_CONTACT_WITH_BAT, [this] {
        isBall3Trigered = true;
        ToggleBall(false);
    });
    Listen(this, EVENT_BALL2_CONTACT_WITH_STUMP, [this] { ToggleBall(false); });
    Listen(this, EVENT_ON_KEEPER_CATCH_ANIMATION, &SwipedBall::Callback_On_Keeper_Catch_Animation);
}

void SwipedBall::HandleDeliveryKeyCalculated(const std::string& bouncePointKey) {
    ball2Anim->OverrideClip(Ball2Controller::clipOverride,
                            delivAnimHolderMaster.clips.at(GamePlayDataManager::SelectDeliveryClip(bouncePointKey)));
}

void SwipedBall::TriggerBall2Animation() {
    ball2Anim->SetTrigger(ANIMATION_KEY);
    HalvEventHandler::TriggerEvent(EventID::EVENT_ON_BOWLING_INPUT_RECEIVED);
}

void SwipedBall::ToggleBall(bool show) {
    ball2->SetActive(show);
}

void SwipedBall::Reset() {
    isBall3Trigered = false;
    ToggleBall(false);
}

void SwipedBall::Callback_On_Keeper_Catch_Animation() {
    if (!isBall3Trigered) ReportDotBall();
    ToggleBall(false);
}

void SwipedBall::ReportDotBall() {
    if (const auto room = MultiplayerMatchHandler::pInstance)
        room->SendOutcomeUpdate(PayloadTable{{"Outcome", kOutcomeDot}});
}

}  // namespace brix

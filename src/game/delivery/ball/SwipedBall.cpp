/*
 * Loads the clip for a chosen delivery, then shows the ball and plays that clip when the bowler
 * releases. The key must be handled before the release, because the trigger plays whatever clip is
 * loaded.
 */
#include "game/delivery/ball/SwipedBall.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "game/delivery/ball/Ball2Controller.h"
#include "game/delivery/tables/GamePlayDataManager.h"
#include "game/frame/events/HalvEventHandler.h"

namespace brix {

void SwipedBall::OnEnable() {
    // Keeps the base listeners that hide the ball again.
    PlayerBowledBall::OnEnable();
    Listen(this, EventID::EVENT_BOWLER_AT_RELEASE_FRAME, [this] {
        ToggleBall(true);
        TriggerBall2Animation();
    });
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
    // A flag left over from the last hit would stop the next untouched ball from being reported as
    // a dot.
    isBall3Trigered = false;
    ToggleBall(false);
}

}  // namespace brix

/*
 * Slows the delivered ball's animation for a stretch after the bowler's release, on the levels
 * listed in `pauseLevelData`.
 */
#include "game/delivery/ball/Ball2AnimatorPauseTime.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/async/Waits.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/state/GlobalVariables.h"

namespace brix {

void Ball2AnimatorPauseTime::OnStart() {
    const auto level =
        std::ranges::find(pauseLevelData, GlobalVariables::CurrentSelectedLevelIndex, &PauseLevelData::levelIndex);
    if (level == pauseLevelData.end()) {
        // A level without an entry needs none of this: the object goes before it has listened for
        // any release.
        gameObject->Destroy();
        return;
    }
    currentPauseBallLevelData = *level;
    Count();
    Listen(this, EventID::EVENT_BOWLER_AT_RELEASE_FRAME, &Ball2AnimatorPauseTime::Callback_Bowler_At_Release_Frame);
}

bool Ball2AnimatorPauseTime::Count() {
    // Such a level bypasses the countdown, and `tempCount` stays empty.
    if (currentPauseBallLevelData.ballCount == PauseLevelData::kEveryBall) return true;
    tempCount = tempCount ? *tempCount - 1 : currentPauseBallLevelData.ballCount;
    return *tempCount > 0;
}

void Ball2AnimatorPauseTime::Callback_Bowler_At_Release_Frame() {
    if (!Count()) return;
    StartRoutine(SlowBall());
    Count();
}

Routine Ball2AnimatorPauseTime::SlowBall() {
    constexpr float kSlowSpeed = 0.5F;
    co_await Seconds(pauseDelay);
    // The slow speed is a fixed value, not a factor: an animator found at 1.5 drops to 0.5 and
    // later returns to 1.5.
    const float originalAnimSpeed = std::exchange(ballAnim->speed, kSlowSpeed);
    // Both delays count from the release: with 0.2 and 0.5, the ball is slow for 0.3 seconds.
    co_await Seconds(pauseDelayEnd - pauseDelay);
    ballAnim->speed = originalAnimSpeed;
}

}  // namespace brix

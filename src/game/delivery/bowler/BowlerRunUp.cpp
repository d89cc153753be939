/*
 * Places the bowler, plays the run-up clip of his kind and announces the release. StartBowlerRunup
 * moves him, swaps the clip in and starts a timed routine that slows the animator;
 * BowlerAtReleaseFrame ends the slowing.
 */
#include "game/delivery/bowler/BowlerRunUp.h"

#include "engine/animation/Animator.h"
#include "engine/async/Waits.h"
#include "engine/scene/GameObject.h"
#include "game/delivery/bowler/BowlerAnimLatency.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/state/GlobalVariables.h"
#include "game/match/room/MultiplayerMatchHandler.h"

namespace brix {

void BowlerRunUp::OnStart() {
    bowlerType = static_cast<BowlerDataType>(GlobalVariables::GlobalBowlerType);
    RepositionBowler();
}

void BowlerRunUp::OnEnable() {
    Listen(this, EventID::EVENT_UPDATE_BOWLER_TYPE,
           [this](const Payload& choice) { bowlerType = choice["BowlerDataType"].Get<BowlerDataType>(); });
}

void BowlerRunUp::RepositionBowler() {
    // Subtracting the negative offset puts him farther out, at z = 13.26 + 8.09 = 21.35, while the
    // height comes from this component's object.
    bowler->SetPosition((rp0 - rpOffsetFastRightie).WithY(gameObject->Position().y));
}

void BowlerRunUp::RepositionBowlerForRunup() {
    bowler->SetPosition(rp0.WithY(gameObject->Position().y));
}

ClipPtr BowlerRunUp::GetBowlerRunUpClip() const {
    // Any value other than these two uses the leg spin clip.
    const bool isKnownKind = bowlerType == BowlerDataType::Fast || bowlerType == BowlerDataType::OffSpin;
    return runupAnims.clips.at(static_cast<int>(isKnownKind ? bowlerType : BowlerDataType::LegSpin));
}

void BowlerRunUp::StartBowlerRunup() {
    RepositionBowlerForRunup();
    const ClipPtr clip = GetBowlerRunUpClip();
    animator->OverrideClip(STATE_RUNUP, clip);
    animator->speed = 1;
    StartRoutine(WaitAndSlowBowler(clip));
    animator->SetTrigger("Runup");
}

// The clip is passed by value because the routine runs on after its caller's locals are gone.
Routine BowlerRunUp::WaitAndSlowBowler(ClipPtr clip) {
    co_await Seconds(startSlowMotionDelay);
    // The room is looked up after the wait, so the ping is read just before use. With no room the
    // delay is 0 and the speed stays 1.
    const auto room = MultiplayerMatchHandler::pInstance;
    animator->speed =
        BowlerAnimLatency::GetAnimSpeedAfterLatency(*clip, startSlowMotionDelay, room ? room->GetServerPing() : 0);
}

void BowlerRunUp::BowlerAtReleaseFrame() {
    // Undoes the stretch, so the rest of the clip plays at normal speed.
    animator->speed = 1;
    HalvEventHandler::TriggerEvent(EventID::EVENT_BOWLER_AT_RELEASE_FRAME, bowlerRightHandFinger->LocalPosition());
}

}  // namespace brix

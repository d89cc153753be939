/*
 * Lines the keeper up with the delivered ball, notices a ball that enters his volume and plays the
 * take once it is near enough in depth. Event callbacks and the volume set flags, and the frame
 * update acts on them: it tracks, then waits for the ball to come near, then rests after the take
 * until the next ready event clears the flags. Init has to come before that event, whose callback
 * reads the batsman's position.
 */
#include "game/batting/fielding/WicketKeeperController.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/async/Waits.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "game/batting/fielding/BallHandling.h"
#include "game/delivery/ball/Ball2Controller.h"
#include "game/delivery/ball/BallTags.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/state/GlobalVariables.h"

namespace brix {
namespace {

constexpr char TriggerWK_LongOff_Gesture[] = "WK_LongOff_Gesture";
constexpr char kStandUp[] = "Stance_To_Idle";
constexpr char kStanceBlend[] = "Blend";
constexpr int kClap = 1;
constexpr int kJump = 2;
constexpr double endOfDeliveryWaitTime = 1.5;

}  // namespace

void WicketKeeperController::OnCreate() {
    animator = gameObject->Get<Animator>();
    // Tracking shifts him sideways during a ball; each ready event puts him back on this spot.
    defaultPos = gameObject->Position();
}

void WicketKeeperController::OnEnable() {
    Listen(this, EventID::EVENT_BOTH_READY_DELIVERY, &WicketKeeperController::Callback_Both_Ready_Delivery);
    Listen(this, EventID::TUTORIAL_READY_TO_BOWL, &WicketKeeperController::Callback_Both_Ready_Delivery);
    Listen(this, EventID::EVENT_ON_PLAY_FIELDERS_CELEBRATION, &WicketKeeperController::Callback_Celebration);
    Listen(this, EventID::EVENT_BALL2_INPUT_RECEIVED, [this] { canStartTracking = true; });
    Listen(this, EventID::EVENT_BALL2_CONTACT_WITH_BAT, &WicketKeeperController::Callback_Ball2_Contact_With_Bat);
    // This flag changes three things until the next ready event: he jumps instead of clapping,
    // ignores the delivered ball when it enters his volume, and does not end the delivery after a
    // take.
    Listen(this, EventID::EVENT_BALL2_CONTACT_WITH_STUMP, [this] { isWicketOut = true; });
    Listen(this, EventID::EVENT_2RUNMARK_CROSSED, &WicketKeeperController::Callback_2RunMark_Crossed);
}

void WicketKeeperController::Init(Ref<GameObject> striker, Ref<GameObject> hitBall, Ref<GameObject> displayBall,
                                  Ref<GameObject> deliveredBall) {
    batsman = striker;
    ball3 = hitBall;
    ball3Dummy = displayBall;
    // Gives the head a ball to follow before any has entered the volume.
    lookAtBall = ball2 = deliveredBall;
}

void WicketKeeperController::Callback_Both_Ready_Delivery() {
    // Clears what the last ball left behind. Without the reset of isAnimationTriggered, OnUpdate
    // would return at once and he would take one ball only.
    isCollidedWithBall3 = canStartTracking = hasBallPassedThreshold = false;
    isKeeperCatchingBall = isAnimationTriggered = isWicketOut = false;
    lookAtBatsman = true;
    // Moved before he turns, so that he faces the batsman from the place where he will stand.
    gameObject->SetPosition(defaultPos);
    BallHandling::Face(*gameObject, batsman->Position());
    animator->ResetTrigger(TriggerWK_LongOff_Gesture);
    animator->SetFloat(kStanceBlend, 0);
    animator->SetTrigger(kStandUp);
    StartRoutine(CrouchAfterStanding());
}

Routine WicketKeeperController::CrouchAfterStanding() {
    co_await Seconds(1);
    animator->SetTrigger("Idle_To_Stance");
}

Routine WicketKeeperController::BlendToStance() {
    constexpr double kDelay = 2;
    constexpr float time = 1;
    co_await Seconds(kDelay);
    for (float elapsed = 0; elapsed < time;) {
        animator->SetFloat(kStanceBlend, elapsed / time);
        co_await NextFrame();
        elapsed += Time::Delta();
    }
}

void WicketKeeperController::Callback_Ball2_Contact_With_Bat() {
    // lookAtBall stays as it is, so his eyes go from the batsman to the delivered ball until the
    // hit one enters his volume.
    canStartTracking = lookAtBatsman = false;
    // The delivery may be in his volume already: after a long frame, or when the hit comes from the other phone.
    isKeeperCatchingBall = false;
    animator->SetTrigger(kStandUp);
}

void WicketKeeperController::Callback_2RunMark_Crossed() {
    BallHandling::Face(*gameObject, ball3->Position());
    animator->ResetTrigger("Idle");
    animator->SetTrigger(TriggerWK_LongOff_Gesture);
}

void WicketKeeperController::Callback_Celebration() {
    canStartTracking = false;
    PlayCelebrationAnimation(isWicketOut ? kJump : kClap);
}

// Any other number sets no trigger.
void WicketKeeperController::PlayCelebrationAnimation(int animationNumber) {
    if (animationNumber == kClap) animator->SetTrigger("CelebrationClap");
    if (animationNumber == kJump) animator->SetTrigger("Celebration");
}

void WicketKeeperController::OnUpdate() {
    if (isAnimationTriggered) return;
    // Tracking stops while a ball is in his volume. The depth test is signed, so a ball behind him
    // counts as near: with a distance of 5 and the keeper at z 10, a ball at 16 waits, while one
    // at 15 or at 8 is taken.
    if (!isKeeperCatchingBall) {
        if (canStartTracking) TrackDelivery();
    } else if (lookAtBall->Position().z - gameObject->Position().z <= distance) {
        isKeeperCatchingBall = false;
        isAnimationTriggered = true;
        PlayCatchAnimation();
    }
}

void WicketKeeperController::TrackDelivery() {
    // Until its release the ball is parked, or lies where the last one ended.
    if (!ball2->IsActiveInHierarchy()) return;
    // Once set, this holds until the next ready event, and he starts to move in the frame after
    // the crossing.
    if (hasBallPassedThreshold) {
        const Vector3 from = gameObject->Position();
        // Only x changes, and never past the ball: at speed 4, a frame of 0.02 s moves him by 0.08
        // at most.
        gameObject->SetPosition(MoveTowards(from, from.WithX(ball2->Position().x), wicketKeeperSpeed * Time::Delta()));
    } else {
        // A negative dot product means that the ball lies behind the plane through the threshold
        // object, across its forward direction.
        hasBallPassedThreshold =
            Dot(startMovingThreshold->Forward(), ball2->Position() - startMovingThreshold->Position()) < 0;
    }
}

void WicketKeeperController::OnTriggerEnter(Collider& other) {
    const bool isHitBall = other.HasTag(kTagBall3);
    // The tutorial's ball runs on unseen after it has hit the stumps.
    const bool isDelivery = !isWicketOut && (other.HasTag(kTagBall2) || other.HasTag(kTagBall2Parent));
    // The first ball to enter keeps its claim; another one is ignored while he waits to take it.
    if (isKeeperCatchingBall || (!isHitBall && !isDelivery)) return;
    isCollidedWithBall3 = isHitBall;
    lookAtBall = isHitBall ? ball3 : ball2;
    lookAtBatsman = false;
    isKeeperCatchingBall = true;
    // Chosen from where the ball is on entry, though the movement plays only when OnUpdate finds
    // it near enough.
    diveTrigger = DiveTriggerFor(other.gameObject->Position());
}

std::string WicketKeeperController::DiveTriggerFor(Vector3 ballPosition) {
    constexpr float kColumnWidth = 0.696F;
    constexpr float kRowHeight = 1.08F;
    const float across = std::abs(ballPosition.x);
    const float height = std::abs(ballPosition.y);
    const int column = across <= kColumnWidth ? 0 : (across <= 2 * kColumnWidth ? 1 : 2);
    const bool isRowInReach = height > kRowHeight && height <= 3 * kRowHeight;
    const int row = isRowInReach ? (height <= 2 * kRowHeight ? 1 : 2) : 0;
    return fmt::format("Dive_{}_{}", column, row);
}

void WicketKeeperController::PlayCatchAnimation(std::string_view trigger) {
    animator->SetTrigger(trigger);
}

void WicketKeeperController::PlayCatchAnimation() {
    PlayCatchAnimation(diveTrigger);
    ball3->SetActive(false);
    // The bowling tutorial counts as single player, but has a ball of its own.
    if (GlobalVariables::GetIsSinglePlayer() && Ball2Controller::Instance) {
        Ball2Controller::Instance->DeactivateBall2OnCollision();
        Ball2Controller::Instance->OnBall2AtKeeperFrame();
    }
    HalvEventHandler::TriggerEvent(EventID::EVENT_ON_KEEPER_CATCH_ANIMATION);
    BallHandling::Hold(*ball3Dummy, *rightFingerIndex, {});
    // A hit ball is reported as collected, and ending the delivery is left to others. An untouched
    // one ends it from here after the wait. After a wicket neither happens.
    if (isCollidedWithBall3) {
        HalvEventHandler::TriggerEvent(EventID::EVENT_ON_KEEPER_COLLECTED_THE_BALL);
    } else if (!isWicketOut) {
        StartRoutine(EndDeliveryAfterTake());
    }
}

// In a match of two players, only the side that bats locally raises the event.
Routine WicketKeeperController::EndDeliveryAfterTake() {
    // Read now: by the end of the wait the sides may have swapped.
    const bool endsDelivery = GlobalVariables::GetIsSinglePlayer() || GlobalVariables::IsLocalPlayerBatting;
    co_await Seconds(endOfDeliveryWaitTime);
    if (endsDelivery) HalvEventHandler::TriggerEvent(EventID::EVENT_END_OF_DELIVERY);
}

void WicketKeeperController::DoGameOverCutscene(bool /*victory*/) {
    if (GlobalVariables::GetIsSinglePlayer()) gameObject->SetActive(false);
}

void WicketKeeperController::OnAnimatorIK() {
    // Init sets the batsman and lookAtBall together, so this check also covers the use of
    // lookAtBall below.
    if (!batsman) return;
    if (lookAtBatsman) {
        animator->ik.LookAt(batsman->Position());
        return;
    }
    if (lookAtBall->IsActiveInHierarchy()) animator->ik.LookAt(lookAtBall->Position());
    // The hands reach from the ball's entry until the take, when OnUpdate clears the flag.
    if (isKeeperCatchingBall) BallHandling::ReachWithBothHands(*animator, *lookAtBall);
}

}  // namespace brix

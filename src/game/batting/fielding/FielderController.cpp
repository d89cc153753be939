/*
 * Runs one fielder through a delivery: idle, standing up, running, taking the ball and
 * celebrating. His volumes call OnCollisionWithCollider, which looks the kind up in a table, plays
 * the clip for the ball's height and hands over to Collect. Match events and public calls drive
 * the other animations, and a few flags shared between them stop one from breaking into another.
 * Reset clears those flags before each delivery, and Init must have run before the volumes are
 * updated.
 */
#include "game/batting/fielding/FielderController.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/async/Waits.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "game/batting/fielding/BallHandling.h"
#include "game/batting/fielding/FielderManager.h"
#include "game/delivery/ball/Ball3Controller.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/state/BallOutcome.h"
#include "game/match/cycle/ScoreTracker.h"

namespace brix {
namespace {

constexpr char TriggerRun[] = "TriggerRun";
constexpr char TriggerRunToStop[] = "RunToStop";
constexpr char TriggerCelebrationClap[] = "FielderCelebration";
constexpr char TriggerStandAfterIdle[] = "Stand_After_Idle";
constexpr char TriggerNearToNearestFielderAnimation[] = "NearToNearestFiedler";
constexpr char RunBlendTree[] = "RunBlend";

// Also the gap between the two attempts in RunToCatcher, so changing it affects both.
constexpr double kReactionTime = 0.5;

/// How a ball in one kind of volume is taken.
struct Take {
    FielderCollisionType volume;
    /// By height band.
    std::array<const char*, 3> triggers;
    /// 1 to his right and -1 to his left, where the same clips play on a mirrored body; 0 for neither.
    float side;
    bool facesBall;
    // Seconds in which his body slides to the ground below the ball while the clip plays.
    float glideTime;
};

// clang-format off
constexpr Take kTakes[] = {
    {FielderCollisionType::Middle,      {"Dive1", "Dive2", "Dive3"},                 0, false, 0.1F},
    {FielderCollisionType::Dive_Right,  {"R_Dive1", "R_Dive2", "R_Dive3"},           1, true,  0.1F},
    {FielderCollisionType::Dive_Left,   {"R_Dive1", "R_Dive2", "R_Dive3"},          -1, true,  0.1F},
    {FielderCollisionType::Back,        {"B_Slide", "B_Slide", "B_Slide"},           0, false, 0.2F},
    {FielderCollisionType::Top,         {"Balloon", "Balloon", "Balloon"},           0, false, 0.1F},
    {FielderCollisionType::Slide_Right, {"SlideRight", "SlideRight", "SlideRight"},  1, false, 0.2F},
    {FielderCollisionType::Slide_Left,  {"SlideRight", "SlideRight", "SlideRight"}, -1, false, 0.2F},
};
// clang-format on

}  // namespace

void FielderController::OnCreate() {
    animator = gameObject->Get<Animator>();
}

void FielderController::OnEnable() {
    Listen(this, EventID::EVENT_BOTH_READY_DELIVERY, &FielderController::Reset);
    Listen(this, EventID::EVENT_BALL2_CONTACT_WITH_BAT, &FielderController::Callback_Ball2_Contact_With_Bat);
    Listen(this, EventID::EVENT_OUTCOME_UPDATE, &FielderController::Callback_Outcome_Update);
    Listen(this, EventID::EVENT_ON_PLAY_FIELDERS_CELEBRATION, &FielderController::Callback_Celebration);
    Listen(this, EventID::EVENT_ON_FIELDER_CATCHED_BALL, &FielderController::Callback_Fielder_Catched_Ball);
    Listen(this, EventID::EVENT_2RUNMARK_CROSSED, [this] { isTwoRunMarkCrossed = true; });
}

void FielderController::Init(Ref<GameObject> striker, Ref<GameObject> hitBall, Ref<GameObject> displayBall,
                             Ref<GameObject> strikerStumps) {
    batsman = striker;
    ball3 = hitBall;
    ball3Dummy = displayBall;
    // Gives the volumes the stumps that their CustomUpdate turns towards, and a way to report back
    // to this fielder.
    for (const auto& volume : filderCollisionController) volume->Init(strikerStumps, this);
}

void FielderController::CustomUpdate() {
    for (const auto& volume : filderCollisionController) volume->CustomUpdate();
}

void FielderController::Reset() {
    // A take that came after the outcome may still be gliding.
    Tweens::Kill(*gameObject);
    // Undoes the mirroring of a take to the left, which would otherwise carry over into the next
    // delivery.
    gameObject->SetLocalScale(Vector3::One());
    lookAtBatsman = true;
    isBall3CollidedWithFielder = iCatchedBall = isDelayForReactionDone = isTwoRunMarkCrossed = false;
    // Also ends a run left over from the last ball, because it goes through ResetRunAnimation.
    PlayIdleAnimation();
}

void FielderController::Callback_Ball2_Contact_With_Bat() {
    lookAtBatsman = false;
    StartRoutine(RandomDelayToStandUp());
    StartRoutine(WaitToReact());
}

Routine FielderController::RandomDelayToStandUp() {
    co_await Seconds(Random::Value());
    // Each fielder draws his own delay, so they need not rise together. One who is already running
    // by then is left to run.
    if (!startRunBlendBool) Play_StandAfterIdle_Anim();
}

Routine FielderController::WaitToReact() {
    co_await Seconds(kReactionTime);
    isDelayForReactionDone = true;
}

void FielderController::Callback_Fielder_Catched_Ball() {
    lookAtBatsman = true;
    BallHandling::Face(*gameObject, batsman->Position());
}

void FielderController::Callback_Outcome_Update(const Payload& ball) {
    // After a wicket the runners are not stopped here, which leaves their animators free for the
    // celebration.
    if (ball["Outcome"].Get<int>() == kOutcomeWicket || ScoreTracker::isWicketOut) return;
    if (animator->IsInState("Run Blend Tree") && !isBall3CollidedWithFielder) PlayRunToStopAnimation();
}

void FielderController::Callback_Celebration() {
    // The manager leads the celebration of a catch.
    if (ScoreTracker::isWicketOut) PlayFielderCelebrationAnimation(kClap);
}

// Picks the first band whose top is not below the height: 0.5 gives 0 and 1.2 gives 1. The sign is
// ignored, and a height beyond the last top falls back to band 0.
int FielderController::HeightBand(float height) {
    constexpr float kBandTops[] = {0.776F, 1.553F, kReach};
    for (int band = 0; band < std::ssize(kBandTops); ++band) {
        if (std::abs(height) <= kBandTops[band]) return band;
    }
    return 0;
}

void FielderController::OnCollisionWithCollider(Vector3 collisionPoint, FielderCollisionType fielderCollisionType) {
    const Take* take = std::ranges::find(kTakes, fielderCollisionType, &Take::volume);
    const bool hasTake = take != std::end(kTakes);
    // The first take wins and later volumes are ignored. A sideways take before the reaction time
    // is refused without setting the flag, so another volume can still take the same ball.
    if (isBall3CollidedWithFielder || (hasTake && take->side != 0 && !isDelayForReactionDone)) return;
    FielderManager::Instance->ResetOnCollision();
    isBall3CollidedWithFielder = true;
    ResetRunAnimation();
    // A kind without a table entry still marks the ball as met and ends the run, but plays no clip
    // and collects nothing.
    if (!hasTake) return;

    // Sideways clips exist for the right only, so a side of -1 flips the body to play them to the
    // left.
    if (take->side != 0) gameObject->SetLocalScale({take->side, 1, 1});
    if (take->facesBall) BallHandling::Face(*gameObject, ball3->Position());
    animator->SetTrigger(take->triggers[HeightBand(collisionPoint.y)]);
    Collect(take->glideTime);
}

void FielderController::Collect(float glideTime) {
    // The target is fixed when the glide starts. Only at its end is the real ball hidden and the
    // display ball put in his hand, so the swap happens where the two are close together.
    Tweens::Move(*gameObject, ball3->Position().WithY(0), glideTime)
        .OnComplete({this, [this] {
                         constexpr Vector3 kPlaceInHand{0.067F, 0.069F, 0.02F};
                         ToggleBall3Obj(false);
                         BallHandling::Hold(*ball3Dummy, *rightFingerIndex, kPlaceInHand);
                     }});
    // Takes effect at once, not at the end of the glide, so that physics does not carry the ball
    // away from the target in the meantime.
    ToggleBall3Kinematic(true);
    // Sent as the glide begins, before the ball is in his hand. This fielder listens for it too,
    // and turns to the batsman.
    HalvEventHandler::TriggerEvent(EventID::EVENT_ON_FIELDER_CATCHED_BALL);
    iCatchedBall = true;
}

void FielderController::ToggleBall3Obj(bool flag) {
    ball3->SetActive(flag);
}

void FielderController::ToggleDummyBall3Obj(bool flag) {
    ball3Dummy->SetActive(flag);
}

void FielderController::ToggleBall3Kinematic(bool flag) {
    ball3->Get<Rigidbody>()->isKinematic = flag;
}

void FielderController::PlayRunAnimation(float blendTime) {
    // Lets a fielder who has already met the ball take it again after a new run.
    isBall3CollidedWithFielder = false;
    startRunBlendBool = true;
    animator->SetTrigger(TriggerRun);
    // Two blends running together would both write the same parameter.
    runBlend.Stop();
    runBlend = StartRoutine(RunBlendTreeValues(blendTime));
}

Routine FielderController::RunBlendTreeValues(float duration) {
    for (float elapsed = 0; elapsed < duration;) {
        // Climbs in proportion to time, so a quarter of a second into a half-second blend gives
        // 0.5. If the run is cancelled midway it writes 0 until the time is up, rather than
        // lifting the blend again.
        animator->SetFloat(RunBlendTree, startRunBlendBool ? elapsed / duration : 0);
        co_await NextFrame();
        elapsed += Time::Delta();
    }
}

void FielderController::ResetRunAnimation() {
    startRunBlendBool = false;
    animator->ResetTrigger(TriggerRun);
    animator->SetFloat(RunBlendTree, 0);
}

void FielderController::PlayRunToStopAnimation() {
    // Comes first so that a run trigger not yet used cannot start him off again after he stops.
    ResetRunAnimation();
    if (isTwoRunMarkCrossed) {
        animator->SetTrigger(TriggerRunToStop);
    } else {
        Play_StandAfterIdle_Anim();
    }
}

void FielderController::ResetRunToStopAnim() {
    animator->ResetTrigger(TriggerRunToStop);
}

void FielderController::PlayReachBoundaryAnimation() {
    animator->SetTrigger("ReachBoundary");
}

void FielderController::PlayIdleAnimation() {
    constexpr std::array kIdles{"Idle", "Idle2", "Idle3"};
    ResetRunAnimation();
    animator->SetTrigger(kIdles[Random::Range(0, static_cast<int>(kIdles.size()))]);
}

void FielderController::Play_StandAfterIdle_Anim() {
    // Any collected ball sets iCatchedBall, so the outcome is needed to tell a catch from a stop.
    // A fielder who has the ball without a wicket gets no trigger and finishes his take.
    if (iCatchedBall && ScoreTracker::interimLastBallOutcome == kOutcomeWicket && !ScoreTracker::isWicketOut) {
        PlayFielderCelebrationAnimation(kJump);
    } else if (!isBall3CollidedWithFielder) {
        animator->SetTrigger(TriggerStandAfterIdle);
    }
}

void FielderController::PlayNearestNeighbourFielderAnimation() {
    StartRoutine(RunToCatcher());
}

// Twice, in case his own celebration or standing up gets in after the first time.
Routine FielderController::RunToCatcher() {
    for (int time = 0; time < 2; ++time) {
        // Pending triggers for clapping or standing up are dropped first, as they could pull him
        // out of the run.
        animator->ResetTrigger(TriggerCelebrationClap);
        animator->ResetTrigger(TriggerStandAfterIdle);
        animator->SetTrigger(TriggerNearToNearestFielderAnimation);
        co_await Seconds(kReactionTime);
    }
}

void FielderController::ResetNearestToNearestFielderAnimation() {
    animator->ResetTrigger(TriggerNearToNearestFielderAnimation);
}

void FielderController::PlayFielderCelebrationAnimation(int animationNumber) {
    animator->ResetTrigger(TriggerStandAfterIdle);
    if (animationNumber == kJump) animator->SetTrigger("CelebrationJump");
    if (animationNumber != kClap) return;
    // When isWicketOut is set he keeps his facing and his gaze; otherwise he turns to the ball and
    // stops watching the batsman.
    if (!ScoreTracker::isWicketOut) {
        lookAtBatsman = false;
        BallHandling::Face(*gameObject, ball3->Position());
    }
    animator->SetTrigger(Random::Range(0, 2) == 0 ? "Clap02" : TriggerCelebrationClap);
}

void FielderController::PlayDiveAndMissAnimation() {
    // An earlier take may have left him mirrored, which would send this dive the other way.
    gameObject->SetLocalScale(Vector3::One());
    animator->SetTrigger("Turn90RunDiveMiss135Height");
}

void FielderController::DoGameOverCutscene(bool /*victory*/) {
    gameObject->SetActive(false);
}

void FielderController::OnAnimatorIK() {
    constexpr float kBatsmanHeadHeight = 1.5F;
    // There is nobody to look at until Init has supplied the striker.
    if (!batsman) return;
    if (lookAtBatsman) {
        animator->ik.LookAt(batsman->Position() + Vector3::Up() * kBatsmanHeadHeight);
        // Watching the batsman excludes both following the ball and reaching for it.
        return;
    }
    // His head follows the ball only until it touches the ground, while his hands go on reaching
    // for one that he has met.
    if (!Ball3Controller::Instance->isCollidedWithGround) animator->ik.LookAt(ball3->Position());
    if (isBall3CollidedWithFielder) BallHandling::ReachWithBothHands(*animator, *ball3);
}

}  // namespace brix

/*
 * Keeps the field placed for each ball and steers the one fielder who chases a hit. Events drive
 * it: a delivery getting ready resets the state, contact with the bat starts the Chase routine,
 * and the stumps, the keeper or an outcome end the pursuit. Chase only raises flags and speed over
 * time; OnUpdate reads them each frame, picks the fielder nearest to the ball and lets
 * FieldingSimulation move him. The chaser is held in currentNearestFielder, with last frame's
 * choice in previousNearestFielder, so a null current one means that nobody runs. Outcome and
 * celebration handling rely on that same reference to know who took the ball.
 */
#include "game/batting/fielding/FielderManager.h"

#include <algorithm>

#include "engine/async/Waits.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "game/batting/fielding/BallHandling.h"
#include "game/batting/fielding/FielderController.h"
#include "game/batting/fielding/KdtreeHandler.h"
#include "game/batting/fielding/WicketKeeperController.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/state/BallOutcome.h"
#include "game/frame/state/GlobalVariables.h"
#include "game/frame/state/HalvaneConfig.h"
#include "game/match/cycle/ScoreTracker.h"

namespace brix {
namespace {

constexpr double fieldingSimuationWaitTime = 0.5;
constexpr float initialFielderMovementSpeed = 2;
/// The chaser gains this speed at 1 s after the hit, and again at 2.5 s.
constexpr float offsetSpeedForFielderMovement = 3;
// Each wait counts from the end of the one before: 0.5 s of standing, then 0.5 and 1.5 more, give
// steps at 1 s and 2.5 s. The speed goes 2, 5, 8. The subtraction keeps those moments fixed if the
// standing time changes, as long as that stays below 1.
constexpr double waitTimeToUpdateFielderMovementSpeed[] = {1 - fieldingSimuationWaitTime, 1.5};
constexpr float kRunBlendTime = 1.5F;
/// A slower ball counts as being at rest.
constexpr float kRestingSpeed = 0.2F;

}  // namespace

void FielderManager::OnEnable() {
    Listen(this, EventID::EVENT_BOTH_READY_DELIVERY, &FielderManager::Callback_Both_Ready_Delivery);
    Listen(this, EventID::EVENT_BALL2_CONTACT_WITH_BAT, &FielderManager::Callback_Ball2_Contact_With_Bat);
    Listen(this, EventID::EVENT_BALL2_CONTACT_WITH_STUMP, &FielderManager::CallOffChase);
    Listen(this, EventID::EVENT_ON_KEEPER_COLLECTED_THE_BALL, &FielderManager::CallOffChase);
    Listen(this, EventID::EVENT_OUTCOME_UPDATE, &FielderManager::Callback_Outcome_Update);
    Listen(this, EventID::EVENT_ON_PLAY_FIELDERS_CELEBRATION, &FielderManager::Callback_Celebration);
    // These two events only set flags. The outcome callback and CheckForDiveAndMiss read them
    // later, and Reset clears them for the next ball.
    Listen(this, EventID::EVENT_3RUNMARK_CROSSED, [this] { isThreeRunMarkCrossed = true; });
    Listen(this, EventID::EVENT_ABOUT_TO_HIT_FOUR, [this] { IsAboutToHitFourTriggered = true; });
    Listen(this, EventID::EVENT_ANNOUNCE_GAME_OVER,
           [this](const Payload& result) { DoGameOverCutscene(result.Get<GameResult>() == GameResult::WIN); });
}

void FielderManager::Init() {
    fieldPositions = FieldPositionData::ForCurrentInnings();
    UpdateThresholdBasedOnStadiumScale();
    // Init runs again for the second innings, so the old entries must go or each fielder would be
    // listed twice.
    fieldersTransform.clear();
    for (const auto& fielder : fieldersController) {
        fieldersTransform.push_back(fielder->gameObject);
        fielder->Init(batsman, ball3, ball3Dummy, strikerStumps);
    }
    wicketKeeperController->Init(batsman, ball3, ball3Dummy, ball2);
    // The field is set before the tree is built, because a kd-tree's shape fits only the places
    // its objects had at that moment.
    ResetFielderPositions();
    KdtreeHandler::InitKdTree(fieldersTransform);
}

// The three values belong together: both distances are measured from pitchCentre, which is moved
// here as well. Any scale other than 1 gets the larger set.
void FielderManager::UpdateThresholdBasedOnStadiumScale() {
    const bool isStandard = HalvaneConfig::STADIUM_SCALE == 1;
    boundaryDistanceFromPitchCentre = isStandard ? 25 : 40;
    maxDistanceFielderCanRun = isStandard ? 24 : 35;
    pitchCentre->SetLocalPosition({0, 0, isStandard ? 7 : 10.4F});
}

void FielderManager::ResetFielderPositions() {
    auto fielder = fieldersTransform.begin();
    for (int slot = 0; slot < kFieldSlotCount && fielder != fieldersTransform.end(); ++slot) {
        // The fielder iterator advances only on a filled slot, so with slots 0, 3 and 5 filled,
        // fielders 0, 1 and 2 go there in turn. Fielders beyond the number of filled slots stay
        // where they are. A filled slot without a reference point makes at() throw.
        if (fieldPositions[slot] != 0) (*fielder++)->SetPosition(fieldingRefPositions.at(slot)->Position());
    }
}

void FielderManager::Callback_Both_Ready_Delivery() {
    ResetFidlerPositionInningsChange();
    Reset();
}

void FielderManager::ResetFidlerPositionInningsChange() {
    // The exchange is reached only in the second innings, so the flag stays false until then and
    // Init runs on the first delivery of that innings, not on later ones.
    if (ScoreTracker::IsSecondInning() && !std::exchange(isSecondInningsResetDone, true)) Init();
}

void FielderManager::Reset() {
    // Stopped first, so that a routine left from the last ball cannot switch the chase on or raise
    // the speed during this one. fielderMovementPause is left alone here; Chase clears it.
    chase.Stop();
    ResetNearestFielder();
    ResetFielderPositions();
    canLookAtBall3 = isWaitingAtBoundary = pauseUpdateFielderLookAt = isNearestNeighbourFielderRunEnabled = false;
    IsAboutToHitFourTriggered = isThreeRunMarkCrossed = outcomeUpdated = false;
    canStartFielderSimulation = true;
}

void FielderManager::Callback_Ball2_Contact_With_Bat() {
    chase.Stop();
    chase = StartRoutine(Chase());
}

Routine FielderManager::Chase() {
    // After a ball to the boundary the speed-ups come a frame late.
    const bool followsBoundary = std::exchange(fielderMovementPause, false);
    fielderMovementSpeed = initialFielderMovementSpeed;
    co_await Seconds(fieldingSimuationWaitTime);
    // CallOffChase may have cleared the flag during the wait: if the ball hits the stumps 0.3 s
    // after the bat, the chase never switches on at 0.5 s.
    if (canStartFielderSimulation) canLookAtBall3 = true;
    if (followsBoundary) co_await NextFrame();
    for (const double wait : waitTimeToUpdateFielderMovementSpeed) {
        co_await Seconds(wait);
        fielderMovementSpeed += offsetSpeedForFielderMovement;
    }
}

void FielderManager::OnUpdate() {
    if (outcomeUpdated) return;
    // Chosen anew each frame, so the chase can pass to another fielder as the ball travels. Once
    // canLookAtBall3 is off, the last choice stays.
    if (canLookAtBall3) currentNearestFielder = NearestFielder(ball3->Position());
    if (!pauseUpdateFielderLookAt) {
        for (const auto& fielder : fieldersController) {
            if (canLookAtBall3) {
                LookAtBall3(*fielder);
            } else {
                BallHandling::Face(*fielder->gameObject, batsman->Position());
            }
        }
    }
    if (currentNearestFielder && !fielderMovementPause) FieldingSimulation();
    NearestNeighbourFielderRunCheck();
}

Ref<FielderController> FielderManager::NearestFielder(Vector3 point) const {
    const auto nearest = KdtreeHandler::GetNearestEnemy(point);
    return nearest ? nearest->Get<FielderController>() : nullptr;
}

// With the default minimum of 1, a chaser within 1.5 of the ball on the ground plane does not turn
// while it is above his reach and not behind him. Once it passes behind, the dot product goes
// negative and he turns again.
void FielderManager::LookAtBall3(FielderController& fielder) const {
    constexpr float kOverheadMargin = 0.5F;
    const Vector3 toBall = ball3->Position() - fielder.gameObject->Position();
    // Under a high ball he would spin on the spot.
    const bool isWaitingUnderBall =
        currentNearestFielder.Get() == &fielder && ball3->Position().y > FielderController::kReach &&
        toBall.WithY(0).Length() <= minimumDistanceBetweenBall3AndFielder + kOverheadMargin &&
        Dot(fielder.gameObject->Forward(), toBall) >= 0;
    if (!isWaitingUnderBall) BallHandling::Face(*fielder.gameObject, ball3->Position());
}

void FielderManager::FieldingSimulation() {
    FielderController& chaser = *currentNearestFielder;
    PlayFielderAnimation();
    chaser.CustomUpdate();
    // Must follow PlayFielderAnimation, which compares the two references to notice a new chaser.
    previousNearestFielder = currentNearestFielder;

    // The exchange yields last frame's state, so the stopping animation starts only on the first
    // held frame, and running resumes only on the first frame after release.
    const bool wasWaiting = std::exchange(isWaitingAtBoundary, IsChaserHeldAtBoundary());
    if (isWaitingAtBoundary) {
        if (wasWaiting) return;
        chaser.ResetRunAnimation();
        chaser.ResetRunToStopAnim();
        chaser.PlayReachBoundaryAnimation();
        return;
    }
    if (wasWaiting && !chaser.isBall3CollidedWithFielder) chaser.PlayRunAnimation(kRunBlendTime);
    const Vector3 from = chaser.gameObject->Position();
    // The target takes the fielder's own height, so he runs along the ground beneath a high ball.
    // At speed 5 a frame of 0.02 s moves him 0.1.
    chaser.gameObject->SetPosition(
        MoveTowards(from, ball3->Position().WithY(from.y), fielderMovementSpeed * Time::Delta()));
}

// A ball that stops short of the rope must still be fetched, or the delivery would never end.
bool FielderManager::IsChaserHeldAtBoundary() const {
    const Vector3 chaser = currentNearestFielder->gameObject->Position();
    const Vector3 centre = pitchCentre->Position();
    return Distance(ball3->Position().WithY(chaser.y), centre) >= boundaryDistanceFromPitchCentre &&
           Distance(chaser, centre) >= maxDistanceFielderCanRun &&
           ball3->Get<Rigidbody>()->velocity.Length() >= kRestingSpeed;
}

// Acts only when the chaser changes, so the run animation is not restarted every frame. A first
// chaser who has already touched the ball is not set running.
void FielderManager::PlayFielderAnimation() {
    if (previousNearestFielder == currentNearestFielder) return;
    if (previousNearestFielder) {
        previousNearestFielder->PlayRunToStopAnimation();
    } else if (currentNearestFielder->isBall3CollidedWithFielder) {
        return;
    }
    currentNearestFielder->PlayRunAnimation(kRunBlendTime);
}

void FielderManager::ResetOnCollision() {
    canLookAtBall3 = false;
    // A fielder who was already chasing last frame is kept, since the outcome and celebration
    // callbacks need him as the catcher. Otherwise the references are dropped and any earlier
    // runner goes idle.
    if (previousNearestFielder && previousNearestFielder == currentNearestFielder) return;
    if (previousNearestFielder) previousNearestFielder->PlayIdleAnimation();
    ResetNearestFielder();
}

void FielderManager::CallOffChase() {
    // Clearing canStartFielderSimulation also covers a Chase still in its opening wait, which
    // would otherwise switch the pursuit on afterwards.
    canStartFielderSimulation = canLookAtBall3 = false;
    if (currentNearestFielder) currentNearestFielder->PlayIdleAnimation();
    ResetNearestFielder();
}

void FielderManager::Callback_Outcome_Update(const Payload& ball) {
    // Set before the early return, so OnUpdate stops for every outcome, even with no chaser.
    outcomeUpdated = true;
    if (!currentNearestFielder) return;
    const int outcome = ball["Outcome"].Get<int>();
    if (outcome == kOutcomeFour || outcome == kOutcomeSix) {
        if (previousNearestFielder) previousNearestFielder->ResetRunAnimation();
        currentNearestFielder->PlayRunToStopAnimation();
        fielderMovementSpeed = 0;
        // Outlasts Reset on purpose of the check in OnUpdate, and is cleared when the next Chase
        // begins.
        fielderMovementPause = true;
    } else if (outcome == kOutcomeWicket && !ScoreTracker::isWicketOut && isThreeRunMarkCrossed) {
        NearestNeighbourRunLogic();
    }
}

// After a catch in the deep, the nearest team-mate sets off to congratulate the catcher.
void FielderManager::NearestNeighbourRunLogic() {
    const Vector3 catcher = currentNearestFielder->gameObject->Position();
    // The index serves for the tree as well, because Init fills fieldersTransform in the order of
    // fieldersController.
    const auto index = std::ranges::find(fieldersController, currentNearestFielder) - fieldersController.begin();
    // The catcher is at distance zero from himself and would be found as his own neighbour, so he
    // is taken out for the search and the rebuild puts him back.
    KdtreeHandler::RemoveTransformFromKdTree(static_cast<int>(index));
    nearestNeighbourFielder = NearestFielder(catcher);
    KdtreeHandler::InitKdTree(fieldersTransform);
    if (!nearestNeighbourFielder) return;
    isNearestNeighbourFielderRunEnabled = pauseUpdateFielderLookAt = true;
    NearestNeighbourFielderRunCheck();
    BallHandling::Face(*nearestNeighbourFielder->gameObject, catcher);
    nearestNeighbourFielder->PlayNearestNeighbourFielderAnimation();
}

void FielderManager::NearestNeighbourFielderRunCheck() {
    constexpr float kSpeed = 5;
    constexpr float kArmsLength = 1;
    if (!isNearestNeighbourFielderRunEnabled || !nearestNeighbourFielder || !currentNearestFielder) return;
    GameObject& figure = *nearestNeighbourFielder->gameObject;
    const Vector3 catcher = currentNearestFielder->gameObject->Position();
    if (Distance(figure.Position(), catcher) > kArmsLength) {
        figure.SetPosition(MoveTowards(figure.Position(), catcher, kSpeed * Time::Delta()));
    } else {
        nearestNeighbourFielder->ResetNearestToNearestFielderAnimation();
    }
}

void FielderManager::Callback_Celebration() {
    // After CallOffChase there is no chaser, so no fielder celebrates from here.
    if (!currentNearestFielder) return;
    for (const auto& fielder : fieldersController) {
        // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): a live Ref is never null.
        fielder->PlayFielderCelebrationAnimation(fielder == currentNearestFielder ? FielderController::kJump
                                                                                  : FielderController::kClap);
    }
}

void FielderManager::CheckForDiveAndMiss() {
    constexpr float kDivingDistance = 4;
    if (!currentNearestFielder || outcomeUpdated || !IsAboutToHitFourTriggered) return;
    if (Distance(ball3->Position(), currentNearestFielder->gameObject->Position()) >= kDivingDistance) return;
    currentNearestFielder->PlayDiveAndMissAnimation();
    currentNearestFielder->ResetRunAnimation();
    // With no chaser and canLookAtBall3 off, OnUpdate picks nobody until WaitForFielderToGetUp
    // turns it on again. Clearing IsAboutToHitFourTriggered keeps a second call from starting
    // another dive.
    ResetNearestFielder();
    fielderMovementSpeed = initialFielderMovementSpeed;
    IsAboutToHitFourTriggered = canLookAtBall3 = false;
    canStartFielderSimulation = pauseUpdateFielderLookAt = true;
    StartRoutine(WaitForFielderToGetUp());
}

Routine FielderManager::WaitForFielderToGetUp() {
    constexpr double kGetUpTime = 2;
    co_await Seconds(kGetUpTime);
    // With both references null, the next chaser counts as new and gets his run animation, even if
    // he is the one who dived.
    ResetNearestFielder();
    canLookAtBall3 = true;
    pauseUpdateFielderLookAt = false;
}

void FielderManager::DoGameOverCutscene(bool victory) {
    for (const auto& fielder : fieldersController) fielder->DoGameOverCutscene(false);
    wicketKeeperController->DoGameOverCutscene(victory);
}

}  // namespace brix

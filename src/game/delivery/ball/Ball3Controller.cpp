/*
 * Launches the hit ball as a physics body and turns its flight into an outcome. The bat contact
 * starts it, and from then on each physics step and frame judges the latest move against the rope
 * and the run marks, while fielder, keeper and stump events can end it sooner. These paths meet in
 * Settle, which lowers isBall3Triggered so that judging stops, and the outcome then starts a timed
 * end of the delivery. The ready event resets the flags for the next ball.
 */
#include "game/delivery/ball/Ball3Controller.h"

#include <utility>

#include "engine/async/Waits.h"
#include "engine/math/Math.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "game/delivery/ball/BallHit.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/state/BallOutcome.h"
#include "game/frame/state/GlobalVariables.h"
#include "game/frame/state/HalvaneConfig.h"
#include "game/match/cycle/ScoreTracker.h"
#include "game/match/room/MultiplayerMatchHandler.h"

namespace brix {
namespace {

constexpr double endOfDeliveryWaitTime = 1;
constexpr double endOfDeliveryWaitTime_OutCase = 3;
constexpr double meshVisibilityDelayInSecond = 0.02;
constexpr float kTwoRunMark = 10;
/// A ball that crosses the rope lower than this is a four, bounced or not.
constexpr float kGroundedHeight = 0.15F;
constexpr float kAboutToHitFourDistance = 4;
constexpr float kAboutToHitFourSpeed = 10;

void RaiseOnce(bool& wasRaised, EventID event) {
    if (!std::exchange(wasRaised, true)) HalvEventHandler::TriggerEvent(event);
}

}  // namespace

// Only a scale of exactly 1 picks the smaller set; 1.5 and 2 would both give the larger one.
Ball3Controller::Distances Ball3Controller::DistancesForStadiumScale(float scale) {
    return scale == 1 ? Distances{26, 11, 17.4F, 25} : Distances{39, 17, 26.5F, 38};
}

void Ball3Controller::OnStart() {
    distances = DistancesForStadiumScale(HalvaneConfig::STADIUM_SCALE);
    ball3Rb = ball3->Get<Rigidbody>();
    Reset();
}

void Ball3Controller::OnEnable() {
    Listen(this, EventID::EVENT_BOTH_READY_DELIVERY, &Ball3Controller::Reset);
    Listen(this, EventID::EVENT_BALL2_CONTACT_WITH_BAT, &Ball3Controller::SimulateBall3);
    Listen(this, EventID::EVENT_BALL2_CONTACT_WITH_STUMP, &Ball3Controller::Callback_Ball2_Contact_With_Stump);
    Listen(this, EventID::EVENT_OUTCOME_UPDATE, &Ball3Controller::Callback_Outcome_Update);
    // The bowling phone's replay can outlast the delivery, and must not be scored once that phone bats.
    Listen(this, EventID::EVENT_END_OF_DELIVERY, [this] {
        isBall3Triggered = false;
        isSettled = true;
    });
    Listen(this, EventID::EVENT_ON_FIELDER_CATCHED_BALL, &Ball3Controller::OnFielderCatchedBall);
    Listen(this, EventID::EVENT_ON_KEEPER_COLLECTED_THE_BALL, &Ball3Controller::OnFielderCatchedBall);
}

void Ball3Controller::Reset() {
    isBall3Triggered = isSettled = isBall3SpeedTriggered = isCollidedWithGround = false;
    isEvent2RunMarkCrossedTRIGGERED = isEvent3RunMarkCrossedTRIGGERED = isEventAboutToHit4TRIGGERED = false;
    ToggleBall3Object(false, false);
    ToggleBall3DummyObject(false);
    ball3Rb->velocity = {};
    ball3Rb->isKinematic = true;
}

void Ball3Controller::ToggleBall3Object(bool flag, bool delayMeshVisibility) {
    ball3->SetActive(flag);
    if (delayMeshVisibility) {
        // The ball object is active at once, and only its drawing waits 0.02 seconds.
        CallAfter(meshVisibilityDelayInSecond, {this, [this, flag] { ball3MeshRenderer->SetEnabled(flag); }});
    } else {
        ball3MeshRenderer->SetEnabled(flag);
    }
}

void Ball3Controller::ToggleBall3DummyObject(bool flag) {
    ball3Dummy->SetActive(flag);
}

void Ball3Controller::SimulateBall3(const Payload& hitTable) {
    const BallHit hit = BallHit::From(hitTable);
    ball3->SetPosition(hit.contactPoint);
    // Starts the first judged move at the bat, so it is not measured from where the last ball
    // ended.
    judgedPlace = hit.contactPoint;
    hadBounced = isCollidedWithGround;
    ToggleBall3Object(true, true);
    // A kinematic body ignores forces, so this must precede AddForce. Clearing the velocity leaves
    // the impulse alone to set the launch speed.
    ball3Rb->isKinematic = false;
    ball3Rb->velocity = {};
    ball3Rb->AddForce(hit.direction * hit.force, ForceMode::Impulse);
    isBall3Triggered = true;
}

void Ball3Controller::OnPhysicsStep() {
    if (!ball3Rb) return;
    // Raised at the first step that finds the ball with a velocity, and once per ball, as Reset
    // clears the flag.
    if (!isBall3SpeedTriggered && ball3Rb->velocity != Vector3{}) {
        isBall3SpeedTriggered = true;
        HalvEventHandler::TriggerEvent(EventID::EVENT_ON_BALL3_SPEED_UPDATED, ball3Rb->velocity.Length());
    }
    JudgeLastMove();
}

void Ball3Controller::OnUpdate() {
    JudgeLastMove();
}

// The ball moves only in physics steps. Each step's move is judged at the next step, or after the frame's last one,
// so the ball is judged where it was at each step whenever the frames fall.
void Ball3Controller::JudgeLastMove() {
    if (!isBall3Triggered) return;
    const Vector3 from = std::exchange(judgedPlace, ball3->Position());
    // The bounce state is kept from before the move, so a first bounce beyond the rope in that
    // same step does not turn a six into a four.
    const bool hadBouncedBefore = std::exchange(hadBounced, isCollidedWithGround);
    CheckBall3DistanceFromPitchCentre(from, hadBouncedBefore);
    CheckForEvent2RunMark_3RunMark();
    CheckAboutToHitFour();
}

float Ball3Controller::DistanceFromCentre() const {
    return Distance(ball3->Position(), pitchCentre->Position());
}

bool Ball3Controller::IsGrounded(bool hasBounced, float height) {
    return hasBounced || height < kGroundedHeight;
}

// Four or six goes by the ball where it crossed the rope: a step's move is straight, and so near enough is its
// distance from the centre along it.
void Ball3Controller::CheckBall3DistanceFromPitchCentre(Vector3 from, bool hadBouncedBefore) {
    const float distance = DistanceFromCentre();
    if (distance < distances.boundaryDistance) return;
    // With a boundary at 26, a move from distance 24 to 28 crosses half way. Heights of 0.3 and
    // 0.1 then give 0.2, a six if the ball had not bounced, though the end height alone would have
    // made it a four.
    const float crossing =
        math::InverseLerp(Distance(from, pitchCentre->Position()), distance, distances.boundaryDistance);
    const float height = math::Lerp(from.y, ball3->Position().y, crossing);
    Settle(IsGrounded(hadBouncedBefore, height) ? kOutcomeFour : kOutcomeSix);
}

void Ball3Controller::CheckForEvent2RunMark_3RunMark() {
    const float distance = DistanceFromCentre();
    // Both tests run on the same move, so a fast ball can raise both events in one call, the
    // two-run one first.
    if (distance >= kTwoRunMark) RaiseOnce(isEvent2RunMarkCrossedTRIGGERED, EventID::EVENT_2RUNMARK_CROSSED);
    if (distance >= distances.distanceForThreeRuns)
        RaiseOnce(isEvent3RunMarkCrossedTRIGGERED, EventID::EVENT_3RUNMARK_CROSSED);
}

void Ball3Controller::CheckAboutToHitFour() {
    const bool isNearRope = DistanceFromCentre() >= distances.boundaryDistance - kAboutToHitFourDistance;
    if (isNearRope && IsGrounded(isCollidedWithGround, ball3->Position().y) &&
        ball3Rb->velocity.Length() > kAboutToHitFourSpeed) {
        RaiseOnce(isEventAboutToHit4TRIGGERED, EventID::EVENT_ABOUT_TO_HIT_FOUR);
    }
}

void Ball3Controller::OnFielderCatchedBall() {
    if (!isBall3Triggered) return;
    if (isCollidedWithGround) {
        const float distance = DistanceFromCentre();
        // The bounds are exclusive: a ball exactly at the one-run distance scores 2, and one
        // exactly at the two-run distance scores 3.
        Settle(distance < distances.distanceForOneRun ? 1 : (distance < distances.distanceForTwoRuns ? 2 : 3));
    } else {
        HalvEventHandler::TriggerEvent(EventID::EVENT_ON_PLAY_FIELDERS_CELEBRATION);
        Settle(kOutcomeWicket);
    }
}

void Ball3Controller::Callback_Ball2_Contact_With_Stump() {
    // A dead ball may still roll onto the stumps.
    if (isSettled) return;
    ScoreTracker::isWicketOut = true;
    isCollidedWithGround = false;
    HalvEventHandler::TriggerEvent(EventID::EVENT_ON_PLAY_FIELDERS_CELEBRATION);
    Settle(kOutcomeWicket);
}

// The bowling phone only replays the hit: its outcome comes from the batting phone.
void Ball3Controller::Settle(int outcome) {
    // Both flags change before the outcome goes out, so a catch or stump event raised by a
    // listener finds the ball already dead.
    isBall3Triggered = false;
    isSettled = true;
    if (GlobalVariables::GetIsSinglePlayer() || GlobalVariables::IsLocalPlayerBatting)
        UpdateOutCome(PayloadTable{{"Outcome", outcome}});
}

void Ball3Controller::Callback_Outcome_Update(const Payload& table) {
    // Settle has already handled the batting phone's own hits, so the update is used just on the
    // other side.
    if (!GlobalVariables::IsLocalPlayerBatting) UpdateOutCome(table);
}

void Ball3Controller::UpdateOutCome(const Payload& table) {
    const int outcome = table["Outcome"].Get<int>();
    HalvEventHandler::TriggerEvent(EventID::EVENT_QUEST_TRIGGER, outcome);
    MultiplayerMatchHandler::pInstance->SendOutcomeUpdate(table);
    StartRoutine(TriggerEndOfDelivery(outcome));
}

// The outcome is taken by value, so it is still valid after the wait: 3 seconds for a wicket, 1
// for anything else.
Routine Ball3Controller::TriggerEndOfDelivery(int outcome) {
    co_await Seconds(outcome == kOutcomeWicket ? endOfDeliveryWaitTime_OutCase : endOfDeliveryWaitTime);
    HalvEventHandler::TriggerEvent(EventID::EVENT_END_OF_DELIVERY);
}

}  // namespace brix

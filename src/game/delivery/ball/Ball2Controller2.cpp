/*
 * Turns a finger's drag into a bowled ball and plays it in two legs. A touch that lands on the
 * ball starts a drag, each frame moves the carrier after the finger, and the release either
 * cancels or sends the swipe through the match handler. The bowling-input event then brings the
 * swipe and the carrier's pose, loads the first clip and marks the bounce; the release frame
 * starts that clip, and ground contact swaps in the second. Reset restores the starting places and
 * flags, and has to run before OfferBall because it hides what OfferBall shows.
 */
#include "game/delivery/ball/Ball2Controller2.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/async/Waits.h"
#include "engine/core/Time.h"
#include "engine/device/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Raycast.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/delivery/ball/Ball2Handler.h"
#include "game/delivery/ball/BallTags.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/state/GlobalVariables.h"
#include "game/match/room/MultiplayerMatchHandler.h"

namespace brix {
namespace {

constexpr float kHandHeight = 2.04F;
// The carrier follows the finger between the snap line and the back of the crease, and jumps to the front beyond.
constexpr float kFrontZ = 12;
constexpr float kSnapZ = 12.8F;
constexpr float kBackZ = 14;
constexpr float kSideStep = 0.2F;
constexpr float kWidestX = 1.28F;
/// Degrees a second for each unit that the finger has moved across the spin pad.
constexpr float kSeamTurnRate = 0.5F;
constexpr float kLongestReach = 50;
/// Lets the bowler's camera pull back first.
constexpr double kBowlingSideDelay = 0.5;

void TurnInWorld(GameObject& object, Quaternion turn) {
    object.SetRotation((turn * object.Rotation()).Normalized());
}

const Touch* FindTouch(int finger) {
    const auto found = std::ranges::find(Input::Touches(), finger, &Touch::finger);
    return found == Input::Touches().end() ? nullptr : &*found;
}

}  // namespace

void Ball2Controller2::OnStart() {
    ball2Cam = GameObject::FindWithTag(kCameraTag)->Get<Camera>();
    ball2Handler->Init(this);
    body = ball1->Get<Rigidbody>();
    // The places are recorded before this class moves the objects, as Reset puts them back there
    // for the next ball.
    for (const auto& object : {ball1Parent, protoAnimDelivery2Obj, ballRotationInputTransform, dummyBall2})
        defaultPlaces.push_back({object, object->LocalPosition(), object->LocalRotation()});
    ToggleBall(false);
    ToggleAimingAids(false);
    bounceIndicator->SetActive(false);
}

void Ball2Controller2::OnEnable() {
    using enum EventID;
    PlayerBowledBall::OnEnable();
    Listen(this, EVEN_ON_BOWLER_RIGHT_TAP, [this] { StepSideways(-1); });
    Listen(this, EVEN_ON_BOWLER_LEFT_TAP, [this] { StepSideways(1); });
    Listen(this, EVENT_ON_BALL2_JOYSTICK_UP, [this] {
        if (isBall1Triggered) return;
        Reset();
        OfferBall();
    });
    Listen(this, EVENT_BOWLER_AT_RELEASE_FRAME, [this] { PlayClip(triggerBall1); });
    Listen(this, EVENT_BOTH_READY_DELIVERY, [this] {
        // Reset clears isDeliverySent, so a timer left from the last ball would find it false and
        // bowl the new one.
        defaultDelivery.Stop();
        Reset();
    });
    Listen(this, EVENT_BOWLER_AT_PAUSE_FRAME, &Ball2Controller2::Callback_Bowler_At_Pause_Frame);
    Listen(this, EVENT_ON_BOWLING_INPUT_RECIEVED_FROM_OPPONENT,
           &Ball2Controller2::Callback_On_Bowling_Input_Recieved_From_Opponent);
}

void Ball2Controller2::OnUpdate() {
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == Touch::Phase::Began && !drag && !isBall2RotationInput) {
            Grab(touch);
        } else if (touch.phase == Touch::Phase::Moved && isBall2RotationInput && IsOver(touch, kSpinPadTag)) {
            // On the pad the distance is measured from the first touch, so it sets a rate of
            // turning. A finger moving 100 units to the right of that point turns the seam at 50
            // degrees a second, or 1 degree in a frame of 0.02 seconds.
            const float degrees = (touch.position.x - prevPosition.x) * kSeamTurnRate * Time::Delta();
            dummyBall2->SetLocalRotation(dummyBall2->LocalRotation() * Quaternion::Euler(0, 0, degrees));
        } else if (touch.phase == Touch::Phase::Ended) {
            isBall2RotationInput = false;
            if (const Touch* held = drag ? FindTouch(drag->finger) : nullptr) Release(held->position);
        }
    }
    if (drag) FollowFinger();
    if (isBall1Triggered) TurnInWorld(*dummyBall2, delivery.SpinPerFrame());
}

bool Ball2Controller2::IsOver(const Touch& touch, std::string_view tag) const {
    const auto hit = Raycast(ball2Cam->gameObject->Position(),
                             ball2Cam->ScreenToWorld(Vector3::From(touch.position, kLongestReach)));
    return hit && hit->HasTag(tag);
}

void Ball2Controller2::Grab(const Touch& touch) {
    prevPosition = touch.position;
    isBall2RotationInput = IsOver(touch, kSpinPadTag);
    if (!IsOver(touch, kTagBall2)) return;
    animBall2->SetEnabled(false);
    // As a distance in front of the camera, whichever way along the pitch it looks.
    drag = Drag{touch.finger, std::abs(ball1Parent->Position().z - ball2Cam->gameObject->Position().z)};
    // PointInWorld reads the depth from drag, so drag must be filled first. Keeping the offset
    // stops the ball from jumping to the finger when it is picked up off centre.
    drag->offsetBetweenTouchAndBall1Parent = ball1Parent->Position() - PointInWorld(touch.position);
}

Vector3 Ball2Controller2::PointInWorld(Vector2 screenPoint) const {
    return ball2Cam->ScreenToWorld(Vector3::From(screenPoint, drag->zDistanceFromCamera));
}

void Ball2Controller2::FollowFinger() {
    const Touch* held = FindTouch(drag->finger);
    if (!held) return;
    const Vector3 wanted = PointInWorld(held->position) + drag->offsetBetweenTouchAndBall1Parent;
    // The height is fixed, so any shortfall in it is taken off z. A wanted point at height 1.54
    // and z 14 gives 14 - 0.5 = 13.5, which is kept; at z 13.2 it gives 12.7, which is below the
    // snap line and becomes 12.
    const float z = wanted.z - (kHandHeight - wanted.y);
    ball1Parent->SetPosition({ball1Parent->Position().x, kHandHeight, z <= kSnapZ ? kFrontZ : std::min(z, kBackZ)});

    // The turn covers the finger's whole sideways move since the last one, because prevPosition
    // advances here. frameCountRatio must not be 0.
    if (++drag->frameCount % frameCountRatio == 0) {
        TurnInWorld(*dummyBall2, Quaternion::AngleAxis(held->position.x - prevPosition.x, Vector3::Up()));
        prevPosition = held->position;
    }
    if (!isBall1Triggered && Input::Touches().front().position.y >= DragDelivery::kReleaseLineY)
        Release(held->position);
}

void Ball2Controller2::Release(Vector2 point) {
    // With the drag gone, OnUpdate stops moving the carrier, and a second lifted finger cannot
    // release it again.
    drag.reset();
    isBall1Triggered = true;
    animBall2->SetEnabled(true);
    dummyBall2->SetLocalEulerAngles({0, 0, dummyBall2->LocalEulerAngles().z});
    if (isDeliverySent) return;
    // The test is strict, so the unasked delivery, which releases exactly on the cancel line at
    // the centre, goes out with a swipe of (0, 0) instead of being cancelled.
    if (point.y < DragDelivery::kCancelLineY) {
        Reset();
        OfferBall();
    } else {
        SendDelivery(point - Vector2{DragDelivery::kCentreLineX, DragDelivery::kCancelLineY});
    }
}

void Ball2Controller2::SendDelivery(Vector2 swipe) {
    isDeliverySent = true;
    ToggleAimingAids(false);
    delivery.Aim(swipe);
    HalvEventHandler::TriggerEvent(EventID::EVENT_ON_BOWLING_ZOOM_OUT_CAMERA);
    MultiplayerMatchHandler::pInstance->SendBowlingData(swipe.x, swipe.y, ball1Parent->Position(),
                                                        ball1Parent->LocalEulerAngles());
}

void Ball2Controller2::Callback_Bowler_At_Pause_Frame() {
    if (GlobalVariables::IsLocalPlayerBatting) return;
    OfferBall();
    defaultDelivery.Stop();
    defaultDelivery =
        CallAfter(defaultDeliveryDelay, {this, [this] {
                                             if (!isDeliverySent)
                                                 Release({DragDelivery::kCentreLineX, DragDelivery::kCancelLineY});
                                         }});
}

void Ball2Controller2::Callback_On_Bowling_Input_Recieved_From_Opponent(const Payload& input) {
    const Vector2 swipe{input["SWIPE_IN_X"].Get<float>(), input["SWIPE_IN_Y"].Get<float>()};
    const Vector3 position = input["BALL2_PARENT_POSITION"].Get<Vector3>();
    const Vector3 rotation = input["BALL2_PARENT_ROTATION"].Get<Vector3>();
    ball1Parent->SetPosition(position);
    ball1Parent->SetLocalEulerAngles(rotation);
    if (GlobalVariables::IsLocalPlayerBatting) {
        ApplyDelivery(swipe);
    } else {
        CallAfter(kBowlingSideDelay, {this, [this, swipe] { ApplyDelivery(swipe); }});
    }
}

void Ball2Controller2::ApplyDelivery(Vector2 swipe) {
    // The batting side had no drag, so it aims and sets the flag here; the bowling side did both
    // in Release and SendDelivery.
    if (GlobalVariables::IsLocalPlayerBatting) {
        ToggleBall(true);
        ToggleAimingAids(false);
        delivery.Aim(swipe);
        isBall1Triggered = true;
    }
    HalvEventHandler::TriggerEvent(EventID::EVENT_ON_BOWLING_INPUT_RECEIVED);
    // The LoadClip call serves twice: it puts the first clip into the animator's slot, where the
    // release frame will start it, and returns it for the bounce lookup.
    bounceIndicator->SetPosition(FindBouncePoint(LoadClip(delivery.Animations().ball1AnimationIndex)));
    bounceIndicator->SetActive(true);
}

const AnimationClip& Ball2Controller2::LoadClip(const std::map<std::string, int>& indexes) {
    const ClipPtr& clip = ball1_Ball2_AnimHolder.clips.at(indexes.at(delivery.AnimKey()));
    animBall2->OverrideClip(ball2ClipOverride, clip);
    return *clip;
}

Vector3 Ball2Controller2::FindBouncePoint(const AnimationClip& clip) const {
    const auto curve = deliveryCurveData.keyFrameCollection.find(clip.name);
    if (curve == deliveryCurveData.keyFrameCollection.end()) return {};
    for (const Vector3& local : curve->second) {
        if (const Vector3 point = protoAnimDelivery2Obj->TransformPoint(local); point.y <= 0) return point.WithY(0);
    }
    return {};
}

void Ball2Controller2::PlayClip(std::string_view trigger) {
    animBall2->speed = delivery.currentSpeed;
    animBall2->SetTrigger(trigger);
}

void Ball2Controller2::OnCollidedWithGround(Vector3 contactPoint) {
    ball1Parent->SetLocalEulerAngles(ball1Parent->LocalEulerAngles().WithX(0));
    ball1->Parent()->SetPosition(contactPoint);
    // The bend is added to the present angles, and Reset takes it away again so that bends do not
    // add up from ball to ball.
    protoAnimDelivery2Obj->SetLocalEulerAngles(protoAnimDelivery2Obj->LocalEulerAngles() +
                                               Vector3::Up() * delivery.currentBall2Angle);
    // Both legs share one slot, so the second clip must be loaded before its trigger is set.
    LoadClip(delivery.Animations().ball2AnimationIndex);
    PlayClip(triggerBall2);
    body->isKinematic = true;
}

void Ball2Controller2::StepSideways(float direction) {
    // The check looks just at the side being stepped towards, so a ball at one edge can still step
    // back.
    if (ball1Parent->Position().x * direction >= kWidestX) return;
    for (GameObject* object : {ball2Cam->gameObject->Parent(), ball1Parent.Get(), ballRotationInputTransform.Get()})
        object->SetPosition(object->Position() + Vector3::Right() * (direction * kSideStep));
}

void Ball2Controller2::Reset() {
    drag.reset();
    isBall2RotationInput = isBall1Triggered = isDeliverySent = isBall3Trigered = false;
    delivery = {};
    for (const auto& object : {ball1, ballRotationInputTransform, bounceIndicator}) object->SetActive(false);
    body->velocity = {};
    body->useGravity = false;
    for (const auto& [object, position, rotation] : defaultPlaces) {
        object->SetLocalPosition(position);
        object->SetLocalRotation(rotation);
    }
    ball1->SetLocalPosition({0, kHandHeight, 0});
    ball1->SetLocalRotation({});
    ball2Cam->gameObject->Parent()->SetPosition({});
    // Grab switches the animator off, so a drag that is dropped here would otherwise leave it off.
    animBall2->SetEnabled(true);
    PlayClip(triggerIdle);
}

void Ball2Controller2::OfferBall() {
    if (GlobalVariables::IsLocalPlayerBatting) return;
    ToggleBall(true);
    ToggleAimingAids(true);
}

void Ball2Controller2::ToggleBall(bool show) {
    ball1->SetActive(show);
}

void Ball2Controller2::ToggleAimingAids(bool show) {
    ballTracer->SetActive(show);
    ballRotationInputTransform->SetActive(show);
}

}  // namespace brix

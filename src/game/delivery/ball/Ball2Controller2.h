#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/delivery/ball/DragDelivery.h"
#include "game/delivery/ball/PlayerBowledBall.h"
#include "game/delivery/tables/AnimHolders.h"
#include "game/delivery/tables/AnimationDeliveryCurveData.h"

namespace brix {

class Animator;
class Ball2Handler;
class Camera;
class Payload;
class Rigidbody;
struct Touch;

/// A ball that is bowled by dragging it up the screen. One clip flies it to the pitch, and a second carries it on from
/// where it touches the ground. No match uses it: it cannot share a scene with the swipe pad, whose bowling-input event
/// lacks the drag values and would throw here.
class Ball2Controller2 final : public PlayerBowledBall {
public:
    static constexpr char kCameraTag[] = "CricketSimCamera";
    static constexpr char kSpinPadTag[] = "Ball2Rotation";
    /// The slot and the triggers of the ball's animator.
    static constexpr char ball2ClipOverride[] = "1";
    static constexpr char triggerIdle[] = "Idle";
    static constexpr char triggerBall1[] = "Ball1";
    static constexpr char triggerBall2[] = "Ball2";

    /// The physical ball, with a rigid body.
    Ref<GameObject> ball1;
    Ref<Ball2Handler> ball2Handler;
    /// The carrier, which the finger moves.
    Ref<GameObject> ball1Parent;
    /// The frame in which the clips move the ball.
    Ref<GameObject> protoAnimDelivery2Obj;
    Ref<GameObject> bounceIndicator;
    Ref<Animator> animBall2;
    GenericAnimHolder ball1_Ball2_AnimHolder;
    Ref<GameObject> ballTracer;
    /// The ball that is seen, and spins.
    Ref<GameObject> dummyBall2;
    /// The pad on which a finger turns the seam.
    Ref<GameObject> ballRotationInputTransform;
    AnimationDeliveryCurveData deliveryCurveData;

    /// A dragged ball turns with the finger once in this many frames.
    int frameCountRatio = 5;
    /// Seconds after the bowler's pause at which the ball is bowled unasked.
    float defaultDeliveryDelay = 400;

    void OnCollidedWithGround(Vector3 contactPoint);
    void ToggleBall(bool show) override;

private:
    struct Place {
        Ref<GameObject> object;
        Vector3 position;
        Quaternion rotation;
    };

    struct Drag {
        int finger = 0;
        float zDistanceFromCamera = 0;
        Vector3 offsetBetweenTouchAndBall1Parent;
        int frameCount = 0;
    };

    void OnStart() override;
    void OnEnable() override;
    void OnUpdate() override;

    bool IsOver(const Touch& touch, std::string_view tag) const;
    void Grab(const Touch& touch);
    void FollowFinger();
    Vector3 PointInWorld(Vector2 screenPoint) const;
    void Release(Vector2 point);
    void SendDelivery(Vector2 swipe);

    void Callback_Bowler_At_Pause_Frame();
    void Callback_On_Bowling_Input_Recieved_From_Opponent(const Payload& input);
    void ApplyDelivery(Vector2 swipe);
    const AnimationClip& LoadClip(const std::map<std::string, int>& indexes);
    Vector3 FindBouncePoint(const AnimationClip& clip) const;
    void PlayClip(std::string_view trigger);
    void StepSideways(float direction);

    void Reset();
    void OfferBall();
    void ToggleAimingAids(bool show);

    Ref<Camera> ball2Cam;
    Ref<Rigidbody> body;
    std::vector<Place> defaultPlaces;

    DragDelivery delivery;
    std::optional<Drag> drag;
    /// Where the finger last turned the ball, or first touched the spin pad.
    Vector2 prevPosition;
    bool isBall2RotationInput = false;
    bool isBall1Triggered = false;
    bool isDeliverySent = false;
    RoutineHandle defaultDelivery;
};

}  // namespace brix

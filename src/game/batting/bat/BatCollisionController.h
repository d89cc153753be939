#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "game/delivery/ball/FakeCollisionType.h"
#include "game/frame/events/Payload.h"

namespace brix {

/// Decides, once a delivery, that the ball is hit: when it has entered an assist volume and passes the bat. The kind of
/// volume gives the direction and the quality; the swipe, the delivery and the spot on the bat give the force.
class BatCollisionController : public Component {
public:
    /// A clean drive or pull leaves along its right axis.
    Ref<GameObject> bat;
    Ref<GameObject> batTopRef;
    Ref<GameObject> batBottomRef;
    /// The volume that is kept level with the bat.
    Ref<GameObject> cutShotFollowerObj;
    /// A cut leaves along its right axis.
    Ref<GameObject> directionCutsPerfectShot;
    // Edges leave along the up axes of these.
    Ref<GameObject> driveDirectionOE;
    Ref<GameObject> pullsDirectionOE;
    Ref<GameObject> cutsDirectionOE;
    Ref<GameObject> directionIE;
    float baseForce = 14;

    /// The force that a swipe of that speed adds: 1 to 3.
    static float SwipeTerm(float swipeSpeed);

    void HitTheBall(Vector3 contactPoint);
    /// Announces the other phone's hit once the ball here has come as far.
    Routine WaitTillReachedBattingClientZ(Payload table);
    bool HasBall2ReachedContactPoint() const;

    void ToggleBall3TriggeredVar(bool flag) { isBall3Triggered = flag; }
    void ToggleIsTriggeredVar(bool flag) { isTriggered = flag; }
    void ToggleCheckJoystickSwipeDistanceVar(bool flag) { checkJoystickSwipeDistance = flag; }
    void ToggleCanTrackBall2(bool flag) { canTrackBall2 = flag; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;

    void Callback_Both_Ready_Delivery();
    void Callback_Bowler_At_Release_Frame();
    Routine MeasureStickPath();
    void LogStickPath() const;
    void Callback_Ball2_Input_Received(const Payload& key);
    void Callback_Ball3_Data_From_Opponent(const Payload& table);
    float ContactSpot(FakeCollisionType volume, Vector3 contactPoint) const;
    Vector3 HitDirection(FakeCollisionType volume) const;

    Ref<GameObject> ball2;
    Vector3 battingClientBall2Z;
    float currentForce = 0;
    /// The force that the delivery's pace adds.
    float ball2Speed = 1;
    bool canTrackBall2 = false;
    /// The ball has been hit.
    bool isBall3Triggered = false;
    /// A ball has touched the bat's own trigger.
    bool isTriggered = false;
    bool hasGameEnded = false;

    /// How far the stick has travelled while the ball was coming. Only the development log reads it.
    struct StickPath {
        double startTime = 0;
        Vector2 lastPosition;
        float distance = 0;
    } stickPath;
    bool checkJoystickSwipeDistance = false;
};

}  // namespace brix

#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace brix {

class Payload;
class Rigidbody;

/// The hit ball. It launches the ball from the bat, watches its flight, settles the outcome (runs, a boundary or a
/// wicket), reports it and ends the delivery.
class Ball3Controller : public Component {
public:
    static inline Ref<Ball3Controller> Instance;

    /// From the pitch centre.
    struct Distances {
        float boundaryDistance;
        float distanceForOneRun;
        float distanceForTwoRuns;
        float distanceForThreeRuns;
    };

    /// Carries the rigid body.
    Ref<GameObject> ball3;
    /// The ball that a catcher holds.
    Ref<GameObject> ball3Dummy;
    Ref<GameObject> pitchCentre;
    Ref<Component> ball3MeshRenderer;
    bool isCollidedWithGround = false;

    static Distances DistancesForStadiumScale(float scale);

    void SimulateBall3(const Payload& hitTable);
    void UpdateOutCome(const Payload& table);
    void OnFielderCatchedBall();
    void Reset();
    void CollidedWithGround() { isCollidedWithGround = true; }
    void ToggleBall3Object(bool flag, bool delayMeshVisibility);
    void ToggleBall3DummyObject(bool flag);

    void ToggleIsBall3TriggeredVar(bool flag) { isBall3Triggered = flag; }
    void ToggleIsBall3SpeedTriggeredVar(bool flag) { isBall3SpeedTriggered = flag; }
    void ToggleIsCollidedWithGroundVar(bool flag) { isCollidedWithGround = flag; }
    void ToggleIsEvent2RunMarkCrossedTRIGGERED(bool flag) { isEvent2RunMarkCrossedTRIGGERED = flag; }
    void ToggleIsEvent3RunMarkCrossedTRIGGERED(bool flag) { isEvent3RunMarkCrossedTRIGGERED = flag; }
    void ToggleIsEventAboutToHit4TRIGGERED(bool flag) { isEventAboutToHit4TRIGGERED = flag; }

private:
    void OnCreate() override { Instance = this; }
    void OnStart() override;
    void OnEnable() override;
    void OnPhysicsStep() override;
    void OnUpdate() override;

    void Callback_Ball2_Contact_With_Stump();
    void Callback_Outcome_Update(const Payload& table);
    void JudgeLastMove();
    void CheckBall3DistanceFromPitchCentre(Vector3 from, bool hadBouncedBefore);
    void CheckForEvent2RunMark_3RunMark();
    void CheckAboutToHitFour();
    void Settle(int outcome);
    Routine TriggerEndOfDelivery(int outcome);
    float DistanceFromCentre() const;
    static bool IsGrounded(bool hasBounced, float height);

    Ref<Rigidbody> ball3Rb;
    Distances distances{};
    /// Where the ball was, and whether it had bounced, when its flight was last judged.
    Vector3 judgedPlace;
    bool hadBounced = false;
    /// The hit ball is in play and its outcome is open.
    bool isBall3Triggered = false;
    bool isSettled = false;
    bool isBall3SpeedTriggered = false;
    bool isEvent2RunMarkCrossedTRIGGERED = false;
    bool isEvent3RunMarkCrossedTRIGGERED = false;
    bool isEventAboutToHit4TRIGGERED = false;
};

}  // namespace brix

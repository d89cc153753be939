#pragma once

#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "game/batting/fielding/FielderCollisionController.h"

namespace brix {

class Payload;
class Animator;

enum class FielderType { Fielder, Bowler, WicketKeeper };

/// One fielder, beside his animator. The manager moves him; he takes a hit ball that enters one of his volumes, with
/// the dive, slide or catch that suits it.
class FielderController : public Component {
public:
    /// The arguments of `PlayFielderCelebrationAnimation`.
    static constexpr int kClap = 1;
    static constexpr int kJump = 2;
    static constexpr float kReach = 2.33F;

    /// The bone that holds the ball.
    Ref<GameObject> rightFingerIndex;
    std::vector<Ref<FielderCollisionController>> filderCollisionController;
    bool isBall3CollidedWithFielder = false;

    /// 0, 1 or 2: the third of his reach in which a ball at that height lies; 0 above it.
    static int HeightBand(float height);

    void Init(Ref<GameObject> striker, Ref<GameObject> hitBall, Ref<GameObject> displayBall,
              Ref<GameObject> strikerStumps);
    void CustomUpdate();
    void Reset();
    void OnCollisionWithCollider(Vector3 collisionPoint, FielderCollisionType fielderCollisionType);

    void PlayRunAnimation(float blendTime);
    void ResetRunAnimation();
    void PlayRunToStopAnimation();
    void ResetRunToStopAnim();
    void PlayReachBoundaryAnimation();
    void PlayIdleAnimation();
    void PlayNearestNeighbourFielderAnimation();
    void ResetNearestToNearestFielderAnimation();
    void PlayFielderCelebrationAnimation(int animationNumber);
    void PlayDiveAndMissAnimation();
    void DoGameOverCutscene(bool victory);

    bool IsCollisionWithCollider() const { return isBall3CollidedWithFielder; }
    void ToggleBall3CollidedWithFielderVar(bool flag) { isBall3CollidedWithFielder = flag; }
    void ToggleLookAtBatsmanVar(bool flag) { lookAtBatsman = flag; }
    void ToggleBall3Obj(bool flag);
    void ToggleDummyBall3Obj(bool flag);
    void ToggleBall3Kinematic(bool flag);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnAnimatorIK() override;

    void Callback_Ball2_Contact_With_Bat();
    void Callback_Fielder_Catched_Ball();
    void Callback_Outcome_Update(const Payload& ball);
    void Callback_Celebration();
    void Collect(float glideTime);
    void Play_StandAfterIdle_Anim();
    Routine RandomDelayToStandUp();
    Routine WaitToReact();
    Routine RunBlendTreeValues(float duration);
    Routine RunToCatcher();

    Ref<Animator> animator;
    Ref<GameObject> batsman;
    Ref<GameObject> ball3;
    Ref<GameObject> ball3Dummy;
    RoutineHandle runBlend;
    bool lookAtBatsman = true;
    /// He is running.
    bool startRunBlendBool = false;
    bool iCatchedBall = false;
    /// He has had time since the hit to dive or slide.
    bool isDelayForReactionDone = false;
    bool isTwoRunMarkCrossed = false;
};

}  // namespace brix

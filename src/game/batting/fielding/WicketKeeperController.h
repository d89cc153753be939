#pragma once

#include <string>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace brix {

class Animator;

/// The wicket keeper, beside his animator and his volume. He stays in line with the delivery and takes any ball that
/// reaches him. His take is the only thing that ends a ball which nothing else has touched.
class WicketKeeperController : public Component {
public:
    /// The bone that holds the ball.
    Ref<GameObject> rightFingerIndex;
    /// He starts to move once the delivered ball is behind this object.
    Ref<GameObject> startMovingThreshold;
    /// He takes a ball in his volume once it has come this near in depth, or has passed.
    float distance = 5;
    float wicketKeeperSpeed = 4;

    /// The trigger of the take that suits a ball at that place.
    static std::string DiveTriggerFor(Vector3 ballPosition);

    void Init(Ref<GameObject> striker, Ref<GameObject> hitBall, Ref<GameObject> displayBall,
              Ref<GameObject> deliveredBall);
    void DoGameOverCutscene(bool victory);
    /// 1 claps, 2 jumps.
    void PlayCelebrationAnimation(int animationNumber);
    void PlayCatchAnimation();
    /// Only the movement, without taking the ball.
    void PlayCatchAnimation(std::string_view trigger);
    Routine BlendToStance();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnAnimatorIK() override;

    void Callback_Both_Ready_Delivery();
    void Callback_Ball2_Contact_With_Bat();
    void Callback_2RunMark_Crossed();
    void Callback_Celebration();
    void TrackDelivery();
    Routine CrouchAfterStanding();
    Routine EndDeliveryAfterTake();

    Ref<Animator> animator;
    Ref<GameObject> batsman;
    Ref<GameObject> ball2;
    Ref<GameObject> ball3;
    Ref<GameObject> ball3Dummy;
    Ref<GameObject> lookAtBall;
    Vector3 defaultPos;
    std::string diveTrigger;
    bool lookAtBatsman = true;
    bool canStartTracking = false;
    bool hasBallPassedThreshold = false;
    /// A ball is in his volume, and he has not taken it yet.
    bool isKeeperCatchingBall = false;
    bool isCollidedWithBall3 = false;
    bool isAnimationTriggered = false;
    bool isWicketOut = false;
};

}  // namespace brix

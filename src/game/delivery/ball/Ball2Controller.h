#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/delivery/tables/AnimHolders.h"

namespace brix {

class Animator;
class Payload;

/// The delivered ball of a career match. It plays the clip of the announced key from the bowler's release until the
/// bat, the stumps or the keeper takes it, and reports a ball that nothing touched as a dot.
class Ball2Controller : public Component {
public:
    static inline Ref<Ball2Controller> Instance;

    /// The slot and the trigger of the ball's animator.
    static constexpr char clipOverride[] = "0_1_17";
    static constexpr char triggerBall2[] = "Deliver";

    /// The frame in which the clip moves the ball.
    Ref<GameObject> ball2Parent;
    Ref<GameObject> ball2;
    Ref<Animator> animator;
    /// By clip index.
    GenericAnimHolder ball2Anims;
    /// Marks where the ball will pitch, once that is known.
    Ref<GameObject> bounceIndicatorParent;
    /// Further indicators, switched off before every ball.
    std::vector<Ref<GameObject>> bi_6_12_ObjRefrences;
    std::vector<Ref<GameObject>> bi_3_4_ObjRefrences;
    std::vector<Ref<GameObject>> bi_2_2_ObjRefrences;

    void ToggleBall2(bool flag);
    void DeactivateBall2OnCollision();
    /// Reports the dot ball, unless this delivery already has an outcome or will get one from the hit ball.
    void OnBall2AtKeeperFrame();
    void TriggerBall2Animation();
    void SetDelivSpeedBasedOnDeliveryType(int deliveryType);
    void SetDelivSpeedBasedOnLevelIndex(int deliveryType);
    void UpdateBounceIndicatorPositon();
    void Reset();
    void ToggleIsBall3TriggeredVar(bool flag) { isBall3Trigered = flag; }

private:
    void OnCreate() override { Instance = this; }
    void OnStart() override { ToggleBall2(false); }
    void OnEnable() override;

    void Callback_Ball2_Input_Received(const Payload& key);
    void Callback_Bowler_At_Release_Frame(const Payload& releasePosition);
    void Callback_Ball2_Contact_With_Bat();
    void Callback_Ball2_Contact_With_Stump();

    std::string deliveryKey;
    bool isBall3Trigered = false;
    /// The ball has hit the stumps or has been reported.
    bool isSettled = false;
};

}  // namespace brix

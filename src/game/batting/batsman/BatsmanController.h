#pragma once

#include "engine/scene/Component.h"

namespace brix {

/// Sits beside the batsman's animator and keeps his eyes on the ball: the delivered one, then the one that he has hit.
class BatsmanController : public Component {
public:
    static inline Ref<BatsmanController> Instance;

    Ref<GameObject> ball2;

    void ToggleCanLookAtBall2Var(bool flag) { canLookAtBall2 = flag; }
    void ToggleCanLookAtBall3Var(bool flag) { canLookAtBall3 = flag; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnAnimatorIK() override;

    void Watch(bool deliveredBall);

    Ref<GameObject> ball3;
    bool canLookAtBall2 = false;
    bool canLookAtBall3 = false;
};

}  // namespace brix

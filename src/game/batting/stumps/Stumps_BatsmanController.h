#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace brix {

class Payload;
class Animator;
class Collider;

/// Breaks the striker's wicket, at most once a delivery, and rebuilds it for the next.
class Stumps_BatsmanController : public Component {
public:
    Ref<Animator> stumpsAnimator;
    std::vector<Ref<Collider>> stumpColliders;

    void PlayLegStumpAnimation();
    void PlayMiddleStumpAnimation();
    void PlayOffStumpAnimation();
    void PlayIdleStumpAnimation();
    void ToggleStumpColliders(bool enable);

private:
    void OnStart() override { ToggleStumpColliders(true); }
    void OnEnable() override;

    void Callback_New_Delivery();
    void Callback_Ball2_Contact_With_Stump(const Payload& stump);
};

}  // namespace brix

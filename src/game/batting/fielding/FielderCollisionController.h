#pragma once

#include "engine/scene/Component.h"

namespace brix {

class Payload;
class FielderController;

enum class FielderCollisionType { None = -1, Middle, Dive_Right, Dive_Left, Back, Top, Slide_Right, Slide_Left };

/// One of the volumes around a fielder. Its kind decides how he takes a ball that enters it.
class FielderCollisionController : public Component {
public:
    FielderCollisionType collisionType = FielderCollisionType::Middle;

    void Init(Ref<GameObject> strikerStumps, Ref<FielderController> fielder);
    /// Turns the volume to face the striker's stumps.
    void CustomUpdate();
    void ToggleCollider(bool flag);

private:
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;

    void Callback_Ball3_Speed_Updated(const Payload& speed);

    Ref<FielderController> fielderController;
    Ref<GameObject> stumps;
};

}  // namespace brix

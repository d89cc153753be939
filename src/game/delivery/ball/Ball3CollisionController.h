#pragma once

#include "engine/physics/Collider.h"
#include "game/delivery/ball/Ball3Controller.h"
#include "game/delivery/ball/BallTags.h"

namespace brix {

/// Sits on the hit ball and notes its first bounce.
class Ball3CollisionController : public Component {
    void OnCollisionEnter(const Collision& collision) override {
        if (collision.other.HasTag(kTagGround)) Ball3Controller::Instance->CollidedWithGround();
    }
};

}  // namespace brix

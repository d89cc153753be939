#pragma once

#include "engine/scene/Component.h"

namespace brix {

class Ball2Controller2;

/// Sits on the drag-to-bowl ball and tells its controller where it meets the ground. While a clip carries the ball its
/// sphere has to be a trigger, as only free bodies collide.
class Ball2Handler final : public Component {
public:
    Ref<Ball2Controller2> ball2Controller2;

    void Init(Ref<Ball2Controller2> controller) { ball2Controller2 = controller; }

private:
    void OnCollisionEnter(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace brix

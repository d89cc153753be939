#pragma once

#include "engine/scene/Component.h"

namespace brix {

/// Lets the hit ball fly for a while, then closes the stage and puts the ball away.
class TutorialBall3Controller : public Component {
public:
    Ref<GameObject> ball3;

    void ToggleBall3(bool show);

private:
    void OnEnable() override;
    Routine Reset();
};

}  // namespace brix

#pragma once

#include "engine/scene/Component.h"

namespace brix {

/// Shows a ball in the bowler's hand from the call of a delivery until its release.
class BowlerBallInHand : public Component {
public:
    Ref<GameObject> ball;
    Ref<GameObject> rightIndexTransform;

    void ParentToHand();
    void ToggleMesh(bool show);

private:
    void OnEnable() override;
};

}  // namespace brix

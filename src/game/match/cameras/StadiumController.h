#pragma once

#include "engine/scene/Component.h"

namespace brix {

/// Sizes the ground, and places the pitch, for the stadium scale.
class StadiumController final : public Component {
public:
    Ref<GameObject> trainingStadium;
    Ref<GameObject> stadiumCollider;
    Ref<GameObject> crowd;
    Ref<GameObject> pitch;

private:
    void OnStart() override;
};

}  // namespace brix

#pragma once

#include "engine/scene/Component.h"

namespace brix {

/// Keeps a mark on the pitch level with the delivered ball, which helps to judge how far it has come.
class Ball2DepthMarker : public Component {
public:
    Ref<GameObject> ball2Transform;
    /// What draws the mark.
    Ref<Component> renderer;
    float offset = -1.5F;

private:
    void OnLateUpdate() override;
};

}  // namespace brix

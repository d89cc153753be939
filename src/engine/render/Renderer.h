#pragma once

#include "engine/render/Layers.h"
#include "engine/scene/Component.h"

namespace brix {

class RenderQueue;

/// Base of the components that cameras see. Disable one to hide it and leave its object running.
class Renderer : public Component {
public:
    /// Moves every renderer in a tree to a layer.
    static void SetLayerOfTree(GameObject& root, int layer);

    int layer = kWorldLayer;

    virtual void Submit(RenderQueue& queue) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace brix

#pragma once

#include "engine/math/Color.h"
#include "engine/render/ActiveList.h"
#include "engine/render/Layers.h"
#include "engine/scene/Component.h"

namespace brix {

/// A distant light that shines along its object's +z. A view takes the three newest lights that share a layer with its
/// camera; with none, it is lit from over the camera's shoulder.
class Light : public Component {
public:
    Color color;
    float intensity = 0.6F;
    LayerMask layers = MaskOf(kWorldLayer);
    /// Shadows are hard and fall on the ground at height 0 only. One light of a view casts them.
    bool castsShadows = false;
    float shadowStrength = 0.42F;

private:
    void OnEnable() override { ActiveList<Light>::Add(*this); }
    void OnDisable() override { ActiveList<Light>::Remove(*this); }
};

}  // namespace brix

#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/render/ActiveList.h"
#include "engine/render/Layers.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace brix {

/// Lighting that holds for the whole application.
struct RenderSettings {
    static RenderSettings& Current() { return EngineState<RenderSettings>(); }

    /// The light on a surface that faces up; one that faces down gets less.
    Color ambientColor = Color::Hex(0xB5C0D4);
    /// Things further from the camera cast no shadow.
    float shadowDistance = 70;
};

/// A scene's sky and haze. A view takes the newest one that shares a layer with its camera.
class Environment : public Component {
public:
    struct SkyStop {
        /// Degrees above the horizon.
        float elevation = 0;
        Color color;
    };

    /// From the lowest up; read when the sky is first drawn.
    std::vector<SkyStop> sky = {
        {0, Color::Hex(0xF2A66B)}, {12, Color::Hex(0xB8689A)}, {25, Color::Hex(0x40438F)}, {55, Color::Hex(0x121B4D)}};
    Color fogColor = Color::Hex(0x6F6FA8);
    float fogStart = 30;
    float fogEnd = 110;
    /// The share of fog in what is seen at `fogEnd` and beyond.
    float fogStrength = 0.35F;
    LayerMask layers = MaskOf(kWorldLayer);

    /// A sphere of radius 1 in the sky's colours.
    const MeshPtr& SkyDome();

private:
    void OnEnable() override { ActiveList<Environment>::Add(*this); }
    void OnDisable() override { ActiveList<Environment>::Remove(*this); }

    MeshPtr dome;
};

}  // namespace brix

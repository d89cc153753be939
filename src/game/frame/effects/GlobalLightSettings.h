#pragma once

#include "engine/scene/Component.h"

namespace brix {

/// Sets the ambient light and the reach of shadows for the whole game, when its scene starts.
class GlobalLightSettings : public Component {
public:
    static void SetSceneLightingSettings();
    static void SetShadowQualitySettings();

private:
    void OnStart() override;
};

}  // namespace brix

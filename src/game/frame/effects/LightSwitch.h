#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace brix {

class Light;

/// Keeps a menu's lights out of the match that is loaded over it: the lights that exist when this starts shine only
/// while the scene that is active then is the active one.
class LightSwitch : public Component {
public:
    void ToggleLighting(bool turnOn);
    void EnableLight() { ToggleLighting(true); }

private:
    void OnEnable() override;
    void OnStart() override;

    std::string dashboardScene;
    std::vector<Ref<Light>> lights;
};

}  // namespace brix

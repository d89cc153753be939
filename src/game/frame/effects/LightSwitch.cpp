/*
 * Collects the active lights of the scene roots on start, then switches them together whenever the
 * active scene changes: on if it is the remembered scene, off otherwise.
 */
#include "game/frame/effects/LightSwitch.h"

#include "engine/render/Light.h"
#include "engine/scene/Scenes.h"
#include "game/frame/events/HalvEventHandler.h"

namespace brix {

void LightSwitch::OnEnable() {
    Listen(this, Scenes::ActiveChanged(),
           [this](const std::string& scene) { ToggleLighting(scene == dashboardScene); });
}

void LightSwitch::OnStart() {
    dashboardScene = Scenes::Active().name;
    for (const GameObject* root : Scenes::AllRoots()) {
        for (const auto light : root->GetAllInChildren<Light>()) {
            // Lights that are inactive now are left out for good, so a later switch doesn't touch
            // them.
            if (light->gameObject->IsActiveInHierarchy()) lights.push_back(light);
        }
    }
}

void LightSwitch::ToggleLighting(bool turnOn) {
    for (const auto light : lights) {
        if (light) light->SetEnabled(turnOn);
    }
}

}  // namespace brix

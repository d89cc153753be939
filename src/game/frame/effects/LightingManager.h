#pragma once

#include "engine/scene/Component.h"

namespace brix {

/// Places a match scene's two main lights for the camera in use.
class LightingManager : public Component {
public:
    void UpdateAllLights();

    Ref<GameObject> light1;
    Ref<GameObject> light2;

private:
    void OnCreate() override { UpdateAllLights(); }
};

}  // namespace brix

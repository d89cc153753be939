#pragma once

#include "engine/scene/Component.h"
#include "game/frame/startup/NetworkAssetManager.h"

namespace brix {

/// Puts the settings into force at the end of the init scene's first frame, once a run.
class HalvaneAppStart : public Component {
public:
    /// Starts the asset delivery, before the first scene. Nothing waits for it.
    static Task PreloadAddresableAssetInit();

    NetworkAssetManager networkAssetManager;

private:
    void OnStart() override { StartRoutine(Initialize()); }
    Routine Initialize();
};

}  // namespace brix

#pragma once

#include "engine/scene/Component.h"

namespace brix {

/// Waits for the settings, then loads the persistent managers or, when they are there already, restarts the session.
class PersistentSceneLoader : public Component {
private:
    void OnStart() override { LoadPersistentScene(); }
    static Task LoadPersistentScene();
};

}  // namespace brix

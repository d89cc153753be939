#pragma once

#include "engine/scene/GameObject.h"

namespace brix {

/// Lets the first object that carries it outlive its scene. Any later one destroys itself.
class DontDestroyCanvas : public Component {
public:
    static inline Ref<DontDestroyCanvas> instance;

private:
    void OnCreate() override {
        if (instance) return gameObject->Destroy();
        instance = this;
        gameObject->KeepAcrossScenes();
    }
};

}  // namespace brix

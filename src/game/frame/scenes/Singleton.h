#pragma once

#include "engine/core/Diagnostics.h"
#include "engine/core/EngineState.h"
#include "engine/scene/Scenes.h"

namespace brix {

/// Base of a manager that is found in the scenes on demand and must live for the whole run: once any `T` has been
/// destroyed, `Instance()` stays absent.
template <class T>
class Singleton : public Component {
public:
    static Ref<T> Instance() {
        State& state = EngineState<State>();
        if (state.applicationIsQuitting) return nullptr;
        if (!state._instance) state._instance = Scenes::FindComponent<T>();
        if (!state._instance) EngineLog::Warning("[Singleton] Does not exist in the scene.");
        return state._instance;
    }

protected:
    /// An override must call this.
    void OnDestroy() override { EngineState<State>().applicationIsQuitting = true; }

private:
    struct State {
        Ref<T> _instance;
        bool applicationIsQuitting = false;
    };
};

}  // namespace brix

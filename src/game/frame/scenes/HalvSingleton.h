#pragma once

#include <string>

#include "engine/scene/GameObject.h"

namespace brix {

/// Base of a manager that can be destroyed by name, and with all others of its kind when the game restarts its flow.
class HalvSingleton : public Component {
public:
    /// Registers this object under its name, the first time.
    template <class T>
    Ref<T> CreateInstance(bool dontDestroy) {
        Register(dontDestroy);
        return obj->Get<T>();
    }
    /// Destroys the registered object, not just this component.
    void Destroy();

private:
    virtual void OnObjectDestroyed() = 0;
    void Register(bool dontDestroy);

    Ref<GameObject> obj;
};

/// The registry of `HalvSingleton` objects.
namespace HalvSingletonHnadler {
void Add(const std::string& key, Ref<HalvSingleton> singleton);
void Release(const std::string& key);
void ReleaseAllSingleTon();
}  // namespace HalvSingletonHnadler

}  // namespace brix

#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/scene/GameObject.h"

namespace brix {

/// A named set of root objects that are loaded and unloaded together.
class Scene final : public Object {
public:
    explicit Scene(std::string name) : name(std::move(name)) {}

    const std::string name;
    const std::vector<GameObject*>& Roots() const { return roots; }

private:
    friend class GameObject;
    friend class Lifecycle;

    std::vector<GameObject*> roots;
};

/// A scene load or unload that is under way.
struct SceneOperation {
    /// While false, a load waits at progress 0.9. Other operations go past it.
    bool allowActivation = true;
    bool isDone = false;
    float progress = 0;
};

/// Scenes are always loaded additively. Loads and unloads complete on a later frame, in request order.
namespace Scenes {

/// `build` makes the scene's objects with GameObject::Create.
void Register(std::string name, Action<> build);
bool IsRegistered(std::string_view name);

/// Null for a name that is not registered.
std::shared_ptr<SceneOperation> Load(std::string_view name);
/// Null for a scene that is not loaded.
std::shared_ptr<SceneOperation> Unload(std::string_view name);
/// Drops a load that has not completed, such as one whose activation is held.
void Cancel(const std::shared_ptr<SceneOperation>& load);

bool IsLoaded(std::string_view name);
std::vector<std::string> LoadedNames();
/// The scene that objects without a parent join: at first the first one loaded.
Scene& Active();
/// False when no such scene is loaded.
bool SetActive(std::string_view name);

/// Called with the scene's name: after its components were created and enabled, or after they were destroyed.
Signal<const std::string&>& Loaded();
Signal<const std::string&>& Unloaded();
/// Called with the name of the scene that SetActive has made the active one.
Signal<const std::string&>& ActiveChanged();

/// The roots of all loaded scenes, then those kept across scenes.
std::vector<GameObject*> AllRoots();

/// The first `T` on an active object, or null.
template <class T>
T* FindComponent() {
    for (const GameObject* root : AllRoots()) {
        for (Component* component : root->ComponentsOfTree()) {
            T* match = dynamic_cast<T*>(component);
            if (match && component->gameObject->IsActiveInHierarchy()) return match;
        }
    }
    return nullptr;
}

}  // namespace Scenes

}  // namespace brix

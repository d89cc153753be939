#pragma once

#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/scene/Scenes.h"

namespace brix {

/// Owns every scene, object and component, and calls their hooks. Memory is freed only from the main loop, never inside
/// a hook, so plain pointers stay good for the length of any call. Private to the engine.
class Lifecycle {
public:
    enum class Phase { PhysicsStep, Update, LateUpdate };

    void Own(Object* object);
    /// Brings the components of a tree in line with its active flags: at once, or when the building ends.
    void Refresh(GameObject& object);
    void BeginBuilding() { ++buildDepth; }
    void EndBuilding();

    void RunStarts();
    void Run(Phase phase);
    /// A component that does not override a per-frame hook is not called for it again.
    static void MarkUnused(Component& component, Phase phase) { component.unusedPhases |= Bit(phase); }

    void Doom(GameObject& object) { doomedObjects.emplace_back(object); }
    void Doom(Component& component) { doomedComponents.emplace_back(component); }
    void DestroyDoomed();

    void BuildScene(const std::string& name, const Action<>& build);
    void DestroyScene(Scene& scene);
    Scene& SceneForNewObjects() { return buildingScene ? *buildingScene : ActiveScene(); }
    Scene& ActiveScene();

    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);
    void Quit();

    // Hooks that physics and animation deliver to the created components of an object.
    static void TriggerEnter(const GameObject& object, Collider& other);
    static void TriggerStay(const GameObject& object, Collider& other);
    static void TriggerExit(const GameObject& object, Collider& other);
    static void CollisionEnter(const GameObject& object, const Collision& collision);
    static void AnimationEvent(const GameObject& object, std::string_view name);
    static void AnimatorIK(const GameObject& object);

    std::vector<std::unique_ptr<Scene>> scenes;
    Scene keptScene{"Kept"};
    Ref<Scene> activeScene;

private:
    static std::uint8_t Bit(Phase phase) { return static_cast<std::uint8_t>(1U << static_cast<unsigned>(phase)); }
    template <class... Parameters, class... Arguments>
    static void Call(Component& component, void (Component::*hook)(Parameters...), Arguments&&... arguments);
    template <class Hook, class... Arguments>
    static void CallOnObject(const GameObject& object, Hook hook, Arguments&... arguments);
    template <class Hook, class... Arguments>
    void CallOnAll(Hook hook, Arguments... arguments);

    static void PropagateActive(GameObject& object);
    static bool ShouldRun(const Component& component);
    void Reconcile(const std::vector<Component*>& components);
    void Enlist(Component& component);
    void DestroyTrees(const std::vector<GameObject*>& roots);
    void DestroyComponent(Component& component);
    void Free(GameObject& object);
    void Free(Component& component);

    std::unordered_map<const Object*, std::shared_ptr<Object>> owned;
    std::vector<Ref<Component>> starting;
    std::array<std::vector<Ref<Component>>, 3> phaseLists;
    std::vector<Ref<GameObject>> changedWhileBuilding;
    std::vector<Ref<GameObject>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
    Ref<Scene> buildingScene;
    int buildDepth = 0;
};

}  // namespace brix

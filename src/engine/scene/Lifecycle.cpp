/*
 * Owns scene objects and components and calls their hooks in a fixed order. A change first settles
 * the activity flags, then Reconcile compares them with each component's `running` and `created`
 * and calls the hooks that are due; during a build this waits for the outermost EndBuilding. A
 * component enabled for the first time waits in `starting` until RunStarts puts it on the phase
 * lists that Run goes through. Destruction disables first, then calls OnDestroy, then frees.
 */
#include "engine/scene/Lifecycle.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/Diagnostics.h"
#include "engine/scene/Template.h"

namespace brix {
namespace {

std::vector<Component*> ComponentsOf(const std::vector<GameObject*>& roots) {
    std::vector<Component*> all;
    for (const GameObject* root : roots) {
        const auto ofTree = root->ComponentsOfTree();
        all.insert(all.end(), ofTree.begin(), ofTree.end());
    }
    return all;
}

}  // namespace

// An exception ends only this one hook. The report needs the object's path, so the component must
// still be attached.
template <class... Parameters, class... Arguments>
void Lifecycle::Call(Component& component, void (Component::*hook)(Parameters...), Arguments&&... arguments) {
    try {
        (component.*hook)(arguments...);
    } catch (...) {
        Diagnostics::ReportCurrentException(component.gameObject->Path());
    }
}

template <class Hook, class... Arguments>
void Lifecycle::CallOnObject(const GameObject& object, Hook hook, Arguments&... arguments) {
    // By index, because a hook may add components.
    for (std::size_t i = 0; i < object.components.size(); ++i) {  // NOLINT(modernize-loop-convert)
        // Being created is enough here, so disabled components get these hooks too, unlike in
        // CallOnAll.
        if (object.components[i]->created) Call(*object.components[i], hook, arguments...);
    }
}

template <class Hook, class... Arguments>
void Lifecycle::CallOnAll(Hook hook, Arguments... arguments) {
    // This list is a copy, so components that a hook adds are left out of this round. `running` is
    // read at each turn, because an earlier hook may have disabled a later component.
    for (Component* component : ComponentsOf(Scenes::AllRoots())) {
        if (component->running) Call(*component, hook, arguments...);
    }
}

void Lifecycle::Own(Object* object) {
    owned.emplace(object, std::shared_ptr<Object>(object));
}

void Lifecycle::PropagateActive(GameObject& object) {
    const bool active = object.activeSelf && (!object.parent || object.parent->activeInHierarchy);
    // Where this flag stays the same, nothing below can change either, and the walk stops.
    if (std::exchange(object.activeInHierarchy, active) == active) return;
    if (!active) {
        for (Component* component : object.components) component->StopAllRoutines();
    }
    for (GameObject* child : object.children) PropagateActive(*child);
}

void Lifecycle::Refresh(GameObject& object) {
    PropagateActive(object);
    if (buildDepth > 0) {
        // The flags are already up to date during a build; only the hooks wait.
        changedWhileBuilding.emplace_back(object);
    } else {
        Reconcile(object.ComponentsOfTree());
    }
}

void Lifecycle::EndBuilding() {
    if (--buildDepth > 0) return;
    std::vector<GameObject*> changed;
    std::unordered_set<const GameObject*> seen;
    for (const auto& object : std::exchange(changedWhileBuilding, {})) {
        if (object && seen.insert(object.Get()).second) changed.push_back(object.Get());
    }
    // Only the tops of the changed trees, so that components come to life in the order of the hierarchy.
    std::erase_if(changed, [&seen](const GameObject* object) {
        // If Root has changed and so have Arm and Hand below it, only Root stays: its tree already
        // holds the other two, whose components would otherwise be listed twice.
        while ((object = object->parent)) {
            if (seen.contains(object)) return true;
        }
        return false;
    });
    Reconcile(ComponentsOf(changed));
}

bool Lifecycle::ShouldRun(const Component& component) {
    return component.enabled && component.gameObject->activeInHierarchy;
}

// Any hook may show or hide objects, so each step looks at the flags afresh.
void Lifecycle::Reconcile(const std::vector<Component*>& components) {
    for (Component* component : components) {
        if (!component->running || ShouldRun(*component)) continue;
        // Cleared before the hook, so that a change made inside it, which leads back to Reconcile,
        // does not disable the component twice.
        component->running = false;
        // Taken out before OnDisable, so what that hook adds waits for the disable after this one.
        const auto undos = std::exchange(component->undoAtDisable, {});
        Call(*component, &Component::OnDisable);
        for (const Action<>& undo : undos) Guarded("undo at disable", undo);
    }
    for (Component* component : components) {
        // `enabled` is not asked: a disabled component on an active object still gets OnCreate,
        // but no OnEnable.
        if (component->created || !component->gameObject->activeInHierarchy) continue;
        component->created = true;
        Call(*component, &Component::OnCreate);
    }
    for (Component* component : components) {
        if (component->running || !component->created || !ShouldRun(*component)) continue;
        component->running = true;
        if (component->started) {
            Enlist(*component);
        } else {
            starting.emplace_back(component);
        }
        Call(*component, &Component::OnEnable);
    }
}

void Lifecycle::Enlist(Component& component) {
    for (const Phase phase : {Phase::PhysicsStep, Phase::Update, Phase::LateUpdate}) {
        // A component disabled and enabled again between two runs of a phase still has its old
        // entry, and the listed bit prevents a second one.
        if ((component.listedPhases | component.unusedPhases) & Bit(phase)) continue;
        component.listedPhases |= Bit(phase);
        phaseLists[static_cast<std::size_t>(phase)].emplace_back(component);
    }
}

void Lifecycle::RunStarts() {
    // By index, because a start may start others.
    for (std::size_t i = 0; i < starting.size(); ++i) {  // NOLINT(modernize-loop-convert)
        Component* component = starting[i].Get();
        // The order of these tests matters: a component disabled before its start keeps `started`
        // false and is queued again when next enabled. If it was queued twice, the second entry
        // finds `started` set and is skipped.
        if (!component || !component->running || std::exchange(component->started, true)) continue;
        Enlist(*component);
        Call(*component, &Component::OnStart);
    }
    starting.clear();
}

void Lifecycle::Run(Phase phase) {
    // In the order of the Phase values, which index both this array and phaseLists.
    static constexpr std::array kHooks{&Component::OnPhysicsStep, &Component::OnUpdate, &Component::OnLateUpdate};
    const auto index = static_cast<std::size_t>(phase);
    auto& list = phaseLists[index];
    // By index, and only those enlisted before the phase began: a hook may enlist others.
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {  // NOLINT(modernize-loop-convert)
        Component* component = list[i].Get();
        if (component && component->running) Call(*component, kHooks[index]);
    }
    // Entries are removed only after the loop, so its indexes hold. Clearing the bit lets Enlist
    // add a component that was merely disabled again, at the end of the list.
    std::erase_if(list, [bit = Bit(phase)](const Ref<Component>& component) {
        if (!component) return true;
        if (component->running && !(component->unusedPhases & bit)) return false;
        component->listedPhases &= static_cast<std::uint8_t>(~bit);
        return true;
    });
}

void Lifecycle::DestroyDoomed() {
    // Hooks may doom more while this runs, so each batch is taken out of its list first and the
    // loop repeats until both are empty. Entries whose target is already gone are skipped.
    while (!doomedObjects.empty() || !doomedComponents.empty()) {
        for (const auto& component : std::exchange(doomedComponents, {})) {
            if (component) DestroyComponent(*component);
        }
        for (const auto& object : std::exchange(doomedObjects, {})) {
            if (object) DestroyTrees({object.Get()});
        }
    }
}

void Lifecycle::DestroyComponent(Component& component) {
    // OnDisable is called through this, while the component is still attached.
    component.SetEnabled(false);
    if (component.created) Call(component, &Component::OnDestroy);
    std::erase(component.gameObject->components, &component);
    Free(component);
}

void Lifecycle::DestroyTrees(const std::vector<GameObject*>& roots) {
    for (GameObject* root : roots) {
        root->activeSelf = false;
        PropagateActive(*root);
    }
    // All the trees are hidden before the first hook runs, so OnDisable goes through all of them
    // before OnDestroy begins.
    Reconcile(ComponentsOf(roots));
    for (Component* component : ComponentsOf(roots)) {
        if (component->created) Call(*component, &Component::OnDestroy);
    }
    // A hook may have put one root below another; freeing the upper one then empties the Ref to
    // the lower.
    for (const auto& root : std::vector<Ref<GameObject>>(roots.begin(), roots.end())) {
        if (!root) continue;
        std::erase(root->Siblings(), root.Get());
        Free(*root);
    }
}

void Lifecycle::Free(GameObject& object) {
    for (GameObject* child : std::exchange(object.children, {})) Free(*child);
    // The anchor may be one of the components freed next.
    object.anchor = nullptr;
    for (Component* component : std::exchange(object.components, {})) Free(*component);
    object.Expire();
    // The entry leaves the map first, and its hold on the object ends with the returned node.
    owned.extract(&object);
}

void Lifecycle::Free(Component& component) {
    component.StopAllRoutines();
    component.running = false;
    component.Expire();
    component.gameObject = nullptr;
    owned.extract(&component);
}

void Lifecycle::BuildScene(const std::string& name, const Action<>& build) {
    scenes.push_back(std::make_unique<Scene>(name));
    const BuildScope building;
    buildingScene = scenes.back().get();
    Guarded(name, build);
    // Cleared while `building` still keeps the build open, so before its end can bring the new
    // components to life.
    buildingScene = nullptr;
}

// DestroyTrees erases from `scene.roots` as it goes, so it is given a copy.
void Lifecycle::DestroyScene(Scene& scene) {
    // A hook may add objects to the scene while it goes.
    while (!scene.roots.empty()) DestroyTrees(std::vector(scene.roots));
    std::erase_if(scenes, [&scene](const auto& loaded) { return loaded.get() == &scene; });
}

Scene& Lifecycle::ActiveScene() {
    // Without a chosen scene the first loaded one counts, and with none loaded, the kept one.
    if (activeScene) return *activeScene;
    return scenes.empty() ? keptScene : *scenes.front();
}

void Lifecycle::NotifyPause(bool paused) {
    CallOnAll(&Component::OnApplicationPause, paused);
}
void Lifecycle::NotifyFocus(bool focused) {
    CallOnAll(&Component::OnApplicationFocus, focused);
}

// All scenes go together, so that every manager is still there for the last hooks of the others.
void Lifecycle::Quit() {
    CallOnAll(&Component::OnApplicationQuit);
    while (!Scenes::AllRoots().empty()) DestroyTrees(Scenes::AllRoots());
}

void Lifecycle::TriggerEnter(const GameObject& object, Collider& other) {
    CallOnObject(object, &Component::OnTriggerEnter, other);
}

void Lifecycle::TriggerStay(const GameObject& object, Collider& other) {
    CallOnObject(object, &Component::OnTriggerStay, other);
}

void Lifecycle::TriggerExit(const GameObject& object, Collider& other) {
    CallOnObject(object, &Component::OnTriggerExit, other);
}

void Lifecycle::CollisionEnter(const GameObject& object, const Collision& collision) {
    CallOnObject(object, &Component::OnCollisionEnter, collision);
}

void Lifecycle::AnimationEvent(const GameObject& object, std::string_view name) {
    CallOnObject(object, &Component::OnAnimationEvent, name);
}

void Lifecycle::AnimatorIK(const GameObject& object) {
    CallOnObject(object, &Component::OnAnimatorIK);
}

}  // namespace brix

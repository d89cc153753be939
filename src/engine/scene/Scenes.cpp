/*
 * Keeps the registered scene builders and a queue of load and unload requests. Load and Unload
 * only queue a request and hand back its SceneOperation, which the caller and the queue share.
 * CompleteSceneOperations does the work later: it has the Lifecycle build or destroy the scene,
 * then raises the matching signal. The queue, builders and signals live in one Catalogue, while
 * the loaded scenes belong to the Lifecycle.
 */
#include "engine/scene/Scenes.h"

#include <map>

#include "engine/core/Diagnostics.h"
#include "engine/core/EngineState.h"
#include "engine/core/LoopPhases.h"
#include "engine/scene/Lifecycle.h"

namespace brix {
namespace {

constexpr float kHeldProgress = 0.9F;

struct Request {
    std::shared_ptr<SceneOperation> operation;
    std::string name;
    bool isLoad = false;
    // Tested when the unload completes, because a scene can be queued for unloading twice and the
    // first request destroys it.
    Ref<Scene> sceneToUnload;
};

struct Catalogue {
    std::map<std::string, Action<>, std::less<>> builders;
    std::vector<Request> requests;
    Signal<const std::string&> loaded;
    Signal<const std::string&> unloaded;
    Signal<const std::string&> activeChanged;
};

Catalogue& State() {
    return EngineState<Catalogue>();
}
Lifecycle& World() {
    return EngineState<Lifecycle>();
}

// Load accepts a name that is already loaded, so two scenes can share one; the earlier in the list
// is found.
Scene* FindLoaded(std::string_view name) {
    for (const auto& scene : World().scenes) {
        if (scene->name == name) return scene.get();
    }
    return nullptr;
}

std::shared_ptr<SceneOperation> Enqueue(std::string_view name, Scene* sceneToUnload) {
    State().requests.push_back({std::make_shared<SceneOperation>(), std::string(name), !sceneToUnload, sceneToUnload});
    return State().requests.back().operation;
}

// The request counts as done before the work starts, so a builder that throws is not run again
// next frame. The builder is looked up only now: one registered under the same name since the call
// to Load is the one that runs.
void Complete(const Request& request) {
    request.operation->isDone = true;
    request.operation->progress = 1;
    if (request.isLoad) {
        World().BuildScene(request.name, State().builders.at(request.name));
        State().loaded(request.name);
    } else if (request.sceneToUnload) {
        World().DestroyScene(*request.sceneToUnload);
        State().unloaded(request.name);
    }
}

}  // namespace

void phases::CompleteSceneOperations() {
    // A copy: what the hooks ask for meanwhile belongs to the next frame.
    for (const Request& request : std::vector(State().requests)) {
        if (request.operation->isDone) continue;
        if (request.isLoad && !request.operation->allowActivation) {
            request.operation->progress = kHeldProgress;
        } else {
            Guarded(request.name, [&request] { Complete(request); });
        }
    }
    // The copies share their operations with the queue, so what was finished or cancelled above
    // shows as done here too. Held loads and newly queued requests stay.
    std::erase_if(State().requests, [](const Request& request) { return request.operation->isDone; });
}

namespace Scenes {

void Register(std::string name, Action<> build) {
    State().builders[std::move(name)] = std::move(build);
}
bool IsRegistered(std::string_view name) {
    return State().builders.contains(name);
}

std::shared_ptr<SceneOperation> Load(std::string_view name) {
    return IsRegistered(name) ? Enqueue(name, nullptr) : nullptr;
}

std::shared_ptr<SceneOperation> Unload(std::string_view name) {
    Scene* scene = FindLoaded(name);
    return scene ? Enqueue(name, scene) : nullptr;
}

void Cancel(const std::shared_ptr<SceneOperation>& load) {
    if (load) load->isDone = true;
}

bool IsLoaded(std::string_view name) {
    return FindLoaded(name) != nullptr;
}

std::vector<std::string> LoadedNames() {
    std::vector<std::string> names;
    for (const auto& scene : World().scenes) names.push_back(scene->name);
    return names;
}

Scene& Active() {
    return World().ActiveScene();
}

// Naming the scene that is already set returns true but raises no signal.
bool SetActive(std::string_view name) {
    Scene* scene = FindLoaded(name);
    if (scene && std::exchange(World().activeScene, scene).Get() != scene) State().activeChanged(scene->name);
    return scene != nullptr;
}

Signal<const std::string&>& Loaded() {
    return State().loaded;
}
Signal<const std::string&>& Unloaded() {
    return State().unloaded;
}

Signal<const std::string&>& ActiveChanged() {
    return State().activeChanged;
}

std::vector<GameObject*> AllRoots() {
    std::vector<GameObject*> roots;
    const auto add = [&roots](const Scene& scene) {
        roots.insert(roots.end(), scene.Roots().begin(), scene.Roots().end());
    };
    for (const auto& scene : World().scenes) add(*scene);
    add(World().keptScene);
    return roots;
}

}  // namespace Scenes

}  // namespace brix

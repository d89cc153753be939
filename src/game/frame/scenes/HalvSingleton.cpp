/*
 * Maps object names to managers, so that they can be destroyed singly or all together. An object
 * registers once, and Destroy empties obj first, so a second call does nothing.
 */
#include "game/frame/scenes/HalvSingleton.h"

#include <map>

#include "engine/core/Diagnostics.h"

namespace brix {
namespace {

std::map<std::string, Ref<HalvSingleton>> signletonDictionary;

}  // namespace

void HalvSingleton::Register(bool dontDestroy) {
    if (obj) return;
    obj = gameObject;
    if (dontDestroy) obj->KeepAcrossScenes();
    HalvSingletonHnadler::Add(obj->name, this);
}

void HalvSingleton::Destroy() {
    if (!obj) return;
    EngineLog::Info("Destroying object : " + obj->name);
    std::exchange(obj, nullptr)->Destroy();
    OnObjectDestroyed();
}

void HalvSingletonHnadler::Add(const std::string& key, Ref<HalvSingleton> singleton) {
    // A later manager of the same name replaces the entry without destroying the earlier one.
    signletonDictionary[key] = singleton;
}

void HalvSingletonHnadler::Release(const std::string& key) {
    const auto entry = signletonDictionary.extract(key);
    if (entry && entry.mapped()) entry.mapped()->Destroy();
}

void HalvSingletonHnadler::ReleaseAllSingleTon() {
    // The map is emptied first, so a destruction hook that adds or releases a manager cannot
    // disturb the loop.
    for (const auto& [key, singleton] : std::exchange(signletonDictionary, {})) {
        if (singleton) singleton->Destroy();
    }
}

}  // namespace brix

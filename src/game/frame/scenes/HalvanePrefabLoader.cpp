/*
 * Creates the managers that are missing when the component starts, searching for both the plain
 * name and the "(Clone)" name, and sets finishedLoadingPrefabs after the last one.
 */
#include "game/frame/scenes/HalvanePrefabLoader.h"

#include "engine/core/Diagnostics.h"
#include "engine/scene/GameObject.h"

namespace brix {

void HalvanePrefabLoader::OnStart() {
    finishedLoadingPrefabs = false;
    for (const Template& prefab : managerPrefabs) {
        if (GameObject::Find(prefab.name) || GameObject::Find(prefab.name + "(Clone)")) {
            EngineLog::Info(prefab.name + " already exists");
        } else {
            Instantiate(prefab);
        }
    }
    finishedLoadingPrefabs = true;
}

}  // namespace brix

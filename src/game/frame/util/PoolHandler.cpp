/*
 * Builds objects from a template ahead of time, hands out hidden ones and builds another when none
 * is free. No list of used elements is kept: the active state in the hierarchy decides, both when
 * looking for a free element and when looking for one by name. References that have become empty
 * are skipped.
 */
#include "game/frame/util/PoolHandler.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/GameObject.h"

namespace brix {

void PoolHandler::OnCreate() {
    pInstance = this;
    gameObject->KeepAcrossScenes();
}

void PoolHandler::CreatePool(const std::string& name, int size, const Template& recipe) {
    const auto [entry, isNew] = mPools.try_emplace(name, Pool{recipe});
    // try_emplace leaves an existing pool untouched, so the throw changes nothing.
    if (!isNew) throw std::invalid_argument("The pool " + name + " exists already");
    for (int i = 0; i < size; ++i) Grow(entry->second, false);
}

Ref<GameObject> PoolHandler::SpawnElementFromPool(const std::string& name, const std::string& objectKey,
                                                  bool checkDuplicates) {
    if (!PoolExists(name)) return nullptr;
    Pool& pool = mPools.at(name);
    if (checkDuplicates) {
        if (const auto inUse = GetActiveInPool(pool, objectKey)) return inUse;
    }
    // A reused element stays hidden until the caller shows it; before that, another call can pick
    // and rename the same one.
    const auto free = std::ranges::find_if(pool.elements, [](auto e) { return e && !e->IsActiveInHierarchy(); });
    GameObject& element = free == pool.elements.end() ? Grow(pool, true) : **free;
    element.name = objectKey;
    return element;
}

void PoolHandler::DeSpawnPool(const std::string& name) {
    if (!PoolExists(name)) return;
    // Loops over a copy, so a pool that grows while its elements are moved or hidden does not
    // invalidate the loop.
    for (const auto element : std::vector(mPools.at(name).elements)) {
        if (!element) continue;
        // Elements may have been hung elsewhere while in use.
        element->SetParent(gameObject.Get(), true);
        element->SetActive(false);
    }
}

Ref<GameObject> PoolHandler::GetActiveInPool(const Pool& pool, const std::string& itemName) {
    for (const auto element : pool.elements) {
        if (element && element->IsActiveInHierarchy() && element->name == itemName) return element;
    }
    return nullptr;
}

GameObject& PoolHandler::Grow(Pool& pool, bool active) {
    const BuildScope building;
    GameObject& element = Instantiate(pool.recipe, gameObject.Get());
    element.SetActive(active);
    pool.elements.emplace_back(element);
    return element;
}

}  // namespace brix

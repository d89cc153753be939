#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace brix {

/// Named pools of reusable objects, which hang under this object and survive scene changes. An element is in use while
/// it is active, so its user frees it by hiding it. Pools only grow.
class PoolHandler : public Component {
public:
    static inline Ref<PoolHandler> pInstance;

    /// Throws if the name is taken.
    void CreatePool(const std::string& name, int size, const Template& recipe);
    bool PoolExists(const std::string& name) const { return mPools.contains(name); }
    /// An element named `objectKey`: with `checkDuplicates` the one already in use under that name, else a free one,
    /// still hidden, else a new one, shown. Absent when there is no such pool.
    Ref<GameObject> SpawnElementFromPool(const std::string& name, const std::string& objectKey, bool checkDuplicates);
    /// Takes every element back and hides it.
    void DeSpawnPool(const std::string& name);

private:
    struct Pool {
        Template recipe;
        std::vector<Ref<GameObject>> elements;
    };

    void OnCreate() override;
    static Ref<GameObject> GetActiveInPool(const Pool& pool, const std::string& itemName);
    GameObject& Grow(Pool& pool, bool active);

    std::map<std::string, Pool> mPools;
};

}  // namespace brix

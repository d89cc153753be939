#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace brix {

/// Makes a copy of each manager template that no scene holds yet. The copies join the active scene and die with it.
class HalvanePrefabLoader : public Component {
public:
    static inline bool finishedLoadingPrefabs = false;

    std::vector<Template> managerPrefabs;

private:
    void OnStart() override;
};

}  // namespace brix

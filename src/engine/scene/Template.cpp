/*
 * Builds object trees from recipes inside a BuildScope, which tells the Lifecycle when building
 * begins and ends.
 */
#include "engine/scene/Template.h"

#include <stdexcept>

#include "engine/core/EngineState.h"
#include "engine/scene/Lifecycle.h"

namespace brix {

GameObject& Instantiate(const Template& recipe, GameObject* parent) {
    if (!recipe) throw std::logic_error("instantiating the empty template \"" + recipe.name + "\"");
    // Opened before the root is made, and ended by its destructor even when `build` throws.
    const BuildScope building;
    GameObject& root = GameObject::Create(recipe.name + "(Clone)", parent);
    recipe.build(root);
    return root;
}

BuildScope::BuildScope() {
    EngineState<Lifecycle>().BeginBuilding();
}
BuildScope::~BuildScope() {
    EngineState<Lifecycle>().EndBuilding();
}

}  // namespace brix

#pragma once

#include <string>

#include "engine/core/Action.h"

namespace brix {

class GameObject;

/// A recipe for an object tree. `build` fills a fresh root; the components come to life when it returns.
struct Template {
    std::string name;
    Action<GameObject&> build;

    explicit operator bool() const { return static_cast<bool>(build); }
};

/// Makes a copy named "<name>(Clone)", at once. Throws for an empty template.
GameObject& Instantiate(const Template& recipe, GameObject* parent = nullptr);

/// While one exists, new components are not created and nothing is enabled or disabled; all that follows when the
/// outermost one ends. Scene builders and templates already run inside one.
class BuildScope {
public:
    BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
    ~BuildScope();
};

}  // namespace brix

#pragma once

#include <map>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace brix {

enum class OnboardingObjects { Stadium = 0, Batsman = 1 };

/// A template, and the local place of its copy.
struct ObjectLoadingInfo {
    Template gameObject;
    Vector3 position;
    Vector3 rotation;
    Vector3 scale = Vector3::One();

    void SetTransform(GameObject& copy) const;
};

using OnboardingObjectDictionary = std::map<OnboardingObjects, ObjectLoadingInfo>;

/// Makes a tutorial's large set pieces from templates, each time it is enabled. The copies are its children, which ties
/// them to its scene: while a scene loads, the active one is still the scene that is being left.
class SceneObjectLoader : public Component {
public:
    OnboardingObjectDictionary _objectDictionary;

    void LoadAllObjects();

private:
    void OnEnable() override { LoadAllObjects(); }
};

}  // namespace brix

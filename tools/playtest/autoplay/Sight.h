#pragma once

#include <string>

#include "engine/scene/GameObject.h"

namespace brix::bot {

/// Keeps an eye out for the object at a path, without searching every scene on every frame.
class Sight {
public:
    explicit Sight(std::string path) : path(std::move(path)) {}

    /// The object while it shows, else null.
    GameObject* Look(double now) {
        constexpr double kSearchInterval = 0.25;
        if (!object && now >= nextSearch) {
            object = GameObject::Find(path);
            nextSearch = now + kSearchInterval;
        }
        return object && object->IsActiveInHierarchy() ? object.Get() : nullptr;
    }

private:
    std::string path;
    Ref<GameObject> object;
    double nextSearch = 0;
};

}  // namespace brix::bot

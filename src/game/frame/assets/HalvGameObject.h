#pragma once

#include <string>

#include "engine/assets/Assets.h"

namespace brix {

/// The key of a template, and the one instance made from it.
class HalvGameObject : public Object {
public:
    explicit HalvGameObject(std::string assetRefObj = {}) : assetRefObj(std::move(assetRefObj)) {}

    /// Answers true once there is an instance, at once if there is one already; false if the instantiation fails or
    /// another is still running; and not at all if it is released first.
    void Instantiate(GameObject* parent, bool instantiateInWorldSpace, Action<bool> OnComplete);
    void Release();
    Ref<GameObject> GetObj() const { return gameObject; }
    /// The instance was made, and has been destroyed without being released.
    bool HasLostInstance() const { return asyncObj.IsValid() && !IsObjectinstantiating && !gameObject; }

    std::string assetRefObj;

private:
    AssetHandle asyncObj;
    Ref<GameObject> gameObject;
    bool IsObjectinstantiating = false;
    int releaseCount = 0;
};

}  // namespace brix

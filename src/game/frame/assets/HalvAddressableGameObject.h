#pragma once

#include <string>

#include "engine/assets/Assets.h"

namespace brix {

enum class AdressablesType {
    None,
    Prefab,
    Audio,
    GamePlayPrefab,
    UiImage,
    Model,
    Texture,
    Material,
    Scenes,
    TextAsset
};

/// The key of a template. Unlike `HalvGameObject` it makes a new instance on every request, and holds the latest.
class HalvAddressableGameObject : public Object {
public:
    /// Calls back on success only.
    void Instantiate(GameObject* parent, bool instantiateInWorldSpace, Action<> onInstantiated);
    void Release();
    Ref<GameObject> GetObj() const { return gameObject; }

    AdressablesType adressablesType = AdressablesType::None;
    std::string assetRefObj;

private:
    AssetHandle asyncObj;
    Ref<GameObject> gameObject;
};

}  // namespace brix

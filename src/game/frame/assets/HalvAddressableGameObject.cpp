/*
 * Makes instances of one keyed template through the shared loader, and keeps the handle and the
 * instance of the last one that arrived.
 */
#include "game/frame/assets/HalvAddressableGameObject.h"

#include "game/frame/assets/AdressableAssetLoader.h"

namespace brix {

void HalvAddressableGameObject::Instantiate(GameObject* parent, bool instantiateInWorldSpace, Action<> onInstantiated) {
    const auto arrive = [this, onInstantiated = std::move(onInstantiated)](bool success, const AssetHandle& handle) {
        if (!success) return;
        asyncObj = handle;
        gameObject = handle.Instance();
        onInstantiated();
    };
    AdressableAssetLoader::Instance->Instantiate(assetRefObj, parent, instantiateInWorldSpace, {this, arrive});
}

void HalvAddressableGameObject::Release() {
    gameObject = nullptr;
    // The exchange empties the member before the loader gets the handle, so a second call passes
    // on an empty one.
    AdressableAssetLoader::Release(std::exchange(asyncObj, {}));
}

}  // namespace brix

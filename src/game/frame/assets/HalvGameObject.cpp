/*
 * Keeps at most one instance of a template; a running flag decides whether a request may start,
 * and a release count whether its answer still matters.
 */
#include "game/frame/assets/HalvGameObject.h"

#include "game/frame/assets/AdressableAssetLoader.h"

namespace brix {

void HalvGameObject::Instantiate(GameObject* parent, bool instantiateInWorldSpace, Action<bool> OnComplete) {
    if (IsObjectinstantiating || gameObject) {
        OnComplete(!IsObjectinstantiating);
        return;
    }
    const auto arrive = [this, OnComplete = std::move(OnComplete), releasesAtRequest = releaseCount](
                            bool success, const AssetHandle& handle) {
        // A request made at count 0 finds count 1 after a release, so its late answer neither sets
        // the instance nor calls back.
        if (releaseCount != releasesAtRequest) return;
        IsObjectinstantiating = false;
        gameObject = handle.Instance();
        OnComplete(success);
    };
    AdressableAssetLoader& loader = *AdressableAssetLoader::Instance;
    IsObjectinstantiating = true;
    asyncObj = loader.Instantiate(assetRefObj, parent, instantiateInWorldSpace, {this, arrive});
}

void HalvGameObject::Release() {
    ++releaseCount;
    IsObjectinstantiating = false;
    gameObject = nullptr;
    AdressableAssetLoader::Release(std::exchange(asyncObj, {}));
}

}  // namespace brix

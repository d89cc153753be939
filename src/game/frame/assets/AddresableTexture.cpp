/*
 * Loads a picture on the first request and lets later requests share that load through the handle
 * in the reference. A release empties the handle, which makes the next request load again.
 */
#include "game/frame/assets/AddresableTexture.h"

#include "game/frame/assets/AdressableAssetLoader.h"

namespace brix {
namespace {

/// Every caller waits on the one load, so those who ask while it runs are answered too.
template <class Picture>
void AnswerOnceLoaded(const AssetReference<Picture>& reference, Action<const Picture&> answer) {
    // Still invalid here means that the load was refused, and then `answer` is not called.
    if (!reference.handle.IsValid()) return;
    // The picture is captured by value, so the callback does not reach back into `reference`.
    reference.handle.OnDone(Unowned([picture = reference.asset, answer](const AssetHandle& handle) {
        if (handle.Succeeded()) answer(picture);
    }));
}

template <class Picture>
void ReleaseIfLoaded(AssetReference<Picture>& reference) {
    // A failed load is done too, so releasing it clears the way for another try. Until then its
    // handle stays valid and further requests do not reload.
    if (reference.handle.IsValid() && reference.handle.IsDone()) reference.ReleaseAsset();
}

}  // namespace

void AddresableTexture::GetTexture(Action<const Texture&> answer) {
    if (!assetRefObject.handle.IsValid()) AdressableAssetLoader::Instance->LoadTexture(assetRefObject, nullptr);
    AnswerOnceLoaded(assetRefObject, std::move(answer));
}

void AddresableTexture::ReleaseTexture() {
    ReleaseIfLoaded(assetRefObject);
}

void AddressableSprite::GetSprite(Action<const Sprite&> answer) {
    if (!assetRefObject.handle.IsValid()) AdressableAssetLoader::Instance->LoadSprite(assetRefObject, nullptr);
    AnswerOnceLoaded(assetRefObject, std::move(answer));
}

void AddressableSprite::ReleaseSprite() {
    ReleaseIfLoaded(assetRefObject);
}

}  // namespace brix

#pragma once

#include <utility>

#include "engine/assets/Assets.h"

namespace brix {

/// Names a Sprite, a Texture or an AudioClip, and holds it from its load until its release.
template <class T>
struct AssetReference {
    bool RuntimeKeyIsValid() const { return static_cast<bool>(asset); }
    AssetHandle LoadAssetAsync() { return handle = Assets::Load(asset); }
    void ReleaseAsset() { std::exchange(handle, {}).Release(); }

    T asset;
    /// Valid from the start of a load, whether or not it succeeds, until the release.
    AssetHandle handle;
};

}  // namespace brix

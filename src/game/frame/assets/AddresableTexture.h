#pragma once

#include "game/frame/assets/AssetReference.h"

namespace brix {

/// A texture that is loaded when first asked for.
struct AddresableTexture {
    /// Answers at once when the texture is loaded, else when its load succeeds; never when the load fails.
    void GetTexture(Action<const Texture&> answer);
    /// A load that is still running is left alone.
    void ReleaseTexture();

    AssetReference<Texture> assetRefObject;
};

/// The same for a sprite.
struct AddressableSprite {
    void GetSprite(Action<const Sprite&> answer);
    void ReleaseSprite();

    AssetReference<Sprite> assetRefObject;
};

}  // namespace brix

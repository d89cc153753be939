#pragma once

#include <memory>
#include <vector>

#include "game/frame/assets/AddresableTexture.h"

namespace brix {

/// A jersey: a texture for a cricketer's outfit, loaded when it is first worn.
struct JerseyData {
    int Id = 0;
    AddresableTexture addresableTexture;

    void GetTexture(Action<const Texture&> answer) { addresableTexture.GetTexture(std::move(answer)); }
    void ReleaseTexture() { addresableTexture.ReleaseTexture(); }
};

/// The jerseys of the current season, or those of the earlier ones.
struct JerseyCollection {
    std::vector<JerseyData> jerseyDataCollection;
    JerseyData defaultSinglePlayerOpponentJersey;

    /// An unknown id gives the first jersey, and an empty collection null.
    JerseyData* GetJerseyDataById(int id);
    JerseyData* GetDefaultSinglePlayerOpponentJersey() { return &defaultSinglePlayerOpponentJersey; }
};

/// How a collection is registered as an asset.
using JerseyCollectionPtr = std::shared_ptr<JerseyCollection>;

}  // namespace brix

#pragma once

#include <vector>

#include "engine/assets/AssetTypes.h"
#include "engine/scene/Component.h"

namespace brix {

class Image;

/// Shows a list of sprites in turn, over and over, as for a spinning coin. From the tenth on they are mirrored.
class UISpritesAnimation : public Component {
public:
    void StartAnimation();
    /// Stops on the first sprite.
    void OnCompleteAnimation();

    float duration = 1;  ///< Seconds for one pass through the list.
    Ref<Image> animObj;
    std::vector<Sprite> sprites;

private:
    void OnUpdate() override;

    std::size_t index = 0;
    float timer = 0;
    bool Oncomplete = false;
};

}  // namespace brix

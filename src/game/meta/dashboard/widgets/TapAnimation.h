#pragma once

#include "engine/assets/AssetTypes.h"
#include "engine/scene/Component.h"

namespace brix {

class Image;

/// Bends the finger of a pointing hand at every second turn of its movement: the one at which it touches.
class TapAnimation : public Component {
public:
    /// The hand has reached either end of its way.
    void OnComplete();

    Sprite straightFinger;
    Sprite bentFinger;
    Ref<Image> image;

private:
    Routine Straighten();

    int alt = 0;
};

}  // namespace brix

#pragma once

#include <string_view>
#include <variant>
#include <vector>

#include "engine/ui/Affine.h"
#include "engine/ui/ImageStyle.h"
#include "engine/ui/TextLayout.h"

namespace brix {

class Camera;

struct SpriteShape {
    std::string_view key;
    ImageFit fit = ImageFit::Contain;
};

struct TextShape {
    const TextLayout* layout = nullptr;
    const TextStyle* style = nullptr;
};

/// Plain colour all around a rounded hole.
struct CutoutShape {
    Rect hole;
    float radius = 0;
};

struct CameraShape {
    Camera* camera = nullptr;
};

/// One thing to draw. `rect` and the shape are in the widget's own space, `clip` in canvas units. A picture that is
/// about to come into view is listed with an empty clip, so that it can be made ready.
struct DrawItem {
    Affine toCanvas;
    Rect rect;
    Rect clip;
    /// Includes the fade of the groups above.
    Color color;
    /// Its own colours are drained before `color` tints it.
    bool greyed = false;
    FillDirection fillDirection = FillDirection::Right;
    float fillAmount = 1;
    std::variant<BoxStyle, SpriteShape, TextShape, CutoutShape, CameraShape> shape;
};

/// Back to front. It points into the widgets, so it holds only until the game runs on.
using DrawList = std::vector<DrawItem>;

DrawList BuildDrawList();

}  // namespace brix

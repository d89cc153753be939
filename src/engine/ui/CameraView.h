#pragma once

#include "engine/ui/Graphic.h"

namespace brix {

class Camera;

/// Shows what a 3D camera sees, without a background, in its rectangle: over the widgets before it and under those
/// after it. It cannot be tinted or faded, only shown or not.
class CameraView final : public Graphic {
public:
    CameraView() { raycastTarget = false; }

    Ref<Camera> camera;

    void Draw(DrawItem& item, std::vector<DrawItem>& list) override;
};

}  // namespace brix

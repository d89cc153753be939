/*
 * Adds the camera's picture to the draw list whole or not at all: an alpha below 0.5 drops it.
 */
#include "engine/ui/CameraView.h"

#include "engine/ui/DrawList.h"

namespace brix {

void CameraView::Draw(DrawItem& item, DrawList& list) {
    constexpr float kLeastAlpha = 0.5F;
    if (camera && item.color.a >= kLeastAlpha) list.emplace_back(item).shape = CameraShape{camera.Get()};
}

}  // namespace brix

/*
 * Scales by the smaller of the two window-to-design ratios, so the design area fits whole: 2400 by
 * 1080 pixels give min(1.25, 1) = 1 and a canvas of 2400 by 1080.
 */
#include "engine/device/Display.h"

#include <algorithm>

#include "engine/core/EngineState.h"

namespace brix::Display {
namespace {

struct Window {
    Vector2 pixels = kDesignSize;
};

}  // namespace

void SetPixelSize(Vector2 pixels) {
    // At least one pixel a side keeps the scale above zero, as CanvasSize divides by it.
    EngineState<Window>().pixels = {std::max(pixels.x, 1.0F), std::max(pixels.y, 1.0F)};
}
Vector2 PixelSize() {
    return EngineState<Window>().pixels;
}
Vector2 CanvasSize() {
    return PixelSize() / PixelsPerUnit();
}
float PixelsPerUnit() {
    return std::min(PixelSize().x / kDesignSize.x, PixelSize().y / kDesignSize.y);
}

}  // namespace brix::Display

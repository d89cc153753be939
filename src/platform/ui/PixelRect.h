#pragma once

namespace brix::platform {

/// An area of the framebuffer, from its bottom left corner.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
};

}  // namespace brix::platform

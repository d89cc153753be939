#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/math/Rect.h"

namespace brix::platform {

struct Pixel {
    std::uint8_t r, g, b, a;
};

/// An SVG file in memory. Any band of its rows can be drawn alone, so several threads can share one picture.
class SvgPicture {
public:
    /// Nothing if the file is missing, or is no SVG with a view box.
    static std::optional<SvgPicture> Read(const std::string& path);

    Vector2 Size() const { return {viewBox.width, viewBox.height}; }
    /// Draws the rows from `firstRow` on, as many as `band` holds, of the picture at that size. Not premultiplied.
    void Draw(int width, int height, int firstRow, std::span<Pixel> band) const;

private:
    Rect viewBox;
    /// What follows the opening tag.
    std::string body;
};

}  // namespace brix::platform

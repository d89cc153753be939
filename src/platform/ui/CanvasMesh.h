#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/ui/ImageStyle.h"

namespace brix::platform {

/// Flat triangles in a widget's own space. Colours are premultiplied by alpha.
struct CanvasMesh {
    struct Vertex {
        Vector2 position;
        Color color;
        Vector2 uv;
    };

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    void Clear();
    /// `uv.y` is the picture's top row.
    void AddQuad(const Rect& rect, Color color, const Rect& uv = {});
    /// `pixel` is the size of a screen pixel in the mesh's units: edges are softened over that width.
    void AddBox(const Rect& rect, const BoxStyle& style, Color tint, float pixel);
    /// Fills `rect` but for a rounded hole with a soft rim.
    void AddCutout(const Rect& rect, const Rect& hole, float radius, Color color);
    /// Cuts away all but the filled `amount` of `rect`.
    void KeepFilled(const Rect& rect, FillDirection direction, float amount);
};

inline Color Premultiplied(Color color) {
    return {color.r * color.a, color.g * color.a, color.b * color.a, color.a};
}

}  // namespace brix::platform

/*
 * Stores a rectangle as a corner and a size and derives its other corner and centre from them on
 * demand.
 */
#pragma once

#include "engine/math/Vector.h"

namespace brix {

/// An axis-aligned rectangle; (x, y) is its bottom left corner.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect Between(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {x + width, y + height}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }
    // Left and bottom edges count, right and top do not, so of two rectangles side by side at most
    // one holds a point on the shared edge.
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    Rect Intersection(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

}  // namespace brix

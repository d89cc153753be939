#pragma once

#include "engine/math/Vector.h"

namespace brix::ui {

/// Where a widget goes in its parent. Whichever way it is placed, its pivot is its centre, so it scales and turns
/// about that.
struct Place {
    Vector2 anchorMin;
    Vector2 anchorMax;
    Vector2 position;
    Vector2 sizeDelta;
};

/// A box whose own `anchor` point lies `offset` (x right, y up) from the same point of the parent.
constexpr Place At(Vector2 anchor, Vector2 offset, Vector2 size) {
    return {anchor, anchor, offset + size * (Vector2{0.5F, 0.5F} - anchor), size};
}

// A distance from an edge is the gap to that edge, inwards; one from a middle line runs right or up.
constexpr Place Center(float x, float y, float w, float h) {
    return At({0.5F, 0.5F}, {x, y}, {w, h});
}
constexpr Place Top(float x, float gap, float w, float h) {
    return At({0.5F, 1}, {x, -gap}, {w, h});
}
constexpr Place Bottom(float x, float gap, float w, float h) {
    return At({0.5F, 0}, {x, gap}, {w, h});
}
constexpr Place Left(float gap, float y, float w, float h) {
    return At({0, 0.5F}, {gap, y}, {w, h});
}
constexpr Place Right(float gap, float y, float w, float h) {
    return At({1, 0.5F}, {-gap, y}, {w, h});
}
constexpr Place TopLeft(float x, float y, float w, float h) {
    return At({0, 1}, {x, -y}, {w, h});
}
constexpr Place TopRight(float x, float y, float w, float h) {
    return At({1, 1}, {-x, -y}, {w, h});
}
constexpr Place BottomLeft(float x, float y, float w, float h) {
    return At({0, 0}, {x, y}, {w, h});
}
constexpr Place BottomRight(float x, float y, float w, float h) {
    return At({1, 0}, {-x, y}, {w, h});
}

/// Centred; also all that a child of a row, column or grid needs.
constexpr Place Sized(float w, float h) {
    return Center(0, 0, w, h);
}

/// The whole parent, less these margins.
constexpr Place Fill(float left, float top, float right, float bottom) {
    return {{0, 0}, {1, 1}, {(left - right) / 2, (bottom - top) / 2}, {-left - right, -top - bottom}};
}
constexpr Place Fill(float margin = 0) {
    return Fill(margin, margin, margin, margin);
}

/// Along one whole side of the parent, `gap` away from it and `margin` short of both ends.
constexpr Place TopStrip(float gap, float h, float margin = 0) {
    return {{0, 1}, {1, 1}, {0, -gap - h / 2}, {-2 * margin, h}};
}
constexpr Place BottomStrip(float gap, float h, float margin = 0) {
    return {{0, 0}, {1, 0}, {0, gap + h / 2}, {-2 * margin, h}};
}
constexpr Place LeftStrip(float gap, float w, float margin = 0) {
    return {{0, 0}, {0, 1}, {gap + w / 2, 0}, {w, -2 * margin}};
}
constexpr Place RightStrip(float gap, float w, float margin = 0) {
    return {{1, 0}, {1, 1}, {-gap - w / 2, 0}, {w, -2 * margin}};
}

}  // namespace brix::ui

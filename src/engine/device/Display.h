#pragma once

#include "engine/math/Vector.h"

/// The one mapping between window pixels and canvas units. The canvas always holds the design area and grows along the
/// window's longer axis. Both spaces start at the bottom left.
namespace brix::Display {

inline constexpr Vector2 kDesignSize{1920, 1080};

void SetPixelSize(Vector2 pixels);
Vector2 PixelSize();
Vector2 CanvasSize();
float PixelsPerUnit();

}  // namespace brix::Display

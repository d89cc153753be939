#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetTypes.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace brix {

/// A picture in memory: red, green, blue and alpha bytes, top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

using BitmapPtr = std::shared_ptr<const Bitmap>;

/// How a surface looks: its colour times its vertex colours times its texture.
struct Material {
    enum class Blend { Opaque, CutOut, Transparent, Additive };

    std::string name;
    Color color;
    Texture texture;
    /// A picture without a file of its own, such as one inside a model; `texture` goes before it.
    BitmapPtr bitmap;
    Vector2 textureScale{1, 1};
    /// Texture coordinates start at the picture's top left.
    Vector2 textureOffset;
    Color emission = Color::Black();
    Blend blend = Blend::Opaque;
    bool unlit = false;
    bool doubleSided = false;
    /// How high the vertices hop, as a crowd does. Those of equal vertex alpha hop together.
    float sway = 0;

    static std::shared_ptr<Material> Lit(Color color);
    /// Unlit, two-sided and blended: for markers on the ground and the like.
    static std::shared_ptr<Material> Overlay(Color color, Texture texture = {});
};

/// Renderers that hold the same pointer change together.
using MaterialPtr = std::shared_ptr<Material>;

}  // namespace brix

#pragma once

#include <string>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace brix {

/// Turns text into a picture; the platform provides it through Services.
class TextPainter {
public:
    virtual ~TextPainter() = default;
    /// White, centred lines on a clear ground, in letters `fontPixels` high.
    virtual BitmapPtr Paint(const std::string& text, int fontPixels) = 0;
};

/// Text in the scene, centred on its object. It reads the right way round to a camera that looks along the object's +z.
class WorldText : public Renderer {
public:
    std::string text;
    Color color;
    /// In tenths of a unit.
    float fontSize = 10;
    /// Larger text shrinks to fit; 0 leaves a side unbounded.
    Vector2 maxSize;

    void Submit(RenderQueue& queue) override;

private:
    std::string painted;
    MaterialPtr material;
    MeshPtr quad;
};

}  // namespace brix

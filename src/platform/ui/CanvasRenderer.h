#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/ui/DrawList.h"
#include "platform/ui/CanvasBatch.h"
#include "platform/ui/CanvasMesh.h"
#include "platform/ui/GlyphAtlas.h"
#include "platform/ui/SpriteCache.h"

namespace brix::platform {

/// Draws the canvas's draw list into the bound framebuffer.
class CanvasRenderer {
public:
    /// Draws a camera's picture over what is there, into the viewport and within the scissor that is set.
    using CameraPainter = std::function<void(Camera& camera, PixelRect viewport)>;

    CanvasRenderer(FontLibrary& fonts, const std::string& assetsDir);

    /// True when something solid covers the whole canvas, so that the 3D world need not be drawn.
    bool HidesWorld(const DrawList& list);
    void Draw(const DrawList& list, int width, int height, const CameraPainter& paintCamera);
    /// Makes ready, in the background, what those items will need if they are drawn at the last frame's resolution.
    void Prepare(const DrawList& foreseen);

private:
    /// Where a picture lands in its widget, and the raster to draw it from.
    struct PlacedSprite {
        const SpriteCache::Raster* raster = nullptr;
        Rect quad;
        Rect uv{0, 0, 1, 1};
    };

    void Paint(const DrawItem& item, const BoxStyle& box);
    void Paint(const DrawItem& item, const SpriteShape& sprite);
    void Paint(const DrawItem& item, const TextShape& text);
    void Paint(const DrawItem& item, const CutoutShape& cutout);
    void Paint(const DrawItem& item, const CameraShape& view);
    /// One layer of a text: its shadow, its outline or, without a `color`, its letters.
    void PaintGlyphs(const DrawItem& item, const TextLayout& layout, Vector2 offset, float outline,
                     std::optional<Color> color);
    void Submit(const DrawItem& item, unsigned texture, bool opaque);

    void PreparePicture(const DrawItem& item, Need need);
    /// The whole picture's size in its widget's space; zero if it cannot be read.
    Vector2 SizeOf(const DrawItem& item, const SpriteShape& sprite);
    float RasterWidth(const DrawItem& item, Vector2 size) const;
    PlacedSprite Place(const DrawItem& item, const SpriteShape& sprite);
    bool CoversCanvas(const DrawItem& item);
    PixelRect ToPixels(const Rect& rect) const;

    SpriteCache sprites;
    GlyphAtlas glyphs;
    CanvasBatch batch;
    CanvasMesh mesh;
    PixelRect target;
    float pixelsPerUnit = 0;
    const CameraPainter* cameraPainter = nullptr;
};

}  // namespace brix::platform

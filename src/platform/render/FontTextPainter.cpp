/*
 * Turns text into a white bitmap in which only alpha carries the letters. The text is laid out
 * twice: first without bounds to measure it, then inside the padded size to place the glyphs.
 */
#include "platform/render/FontTextPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/TextLayout.h"
#include "platform/ui/FontLibrary.h"

namespace brix::platform {
namespace {

/// In font sizes; keeps descenders and smoothing off the edge.
constexpr float kMargin = 0.2F;

// Clips the glyph to the bitmap: with a left of -3, copying begins at its column 3. Keeping the
// larger alpha stops a glyph's empty corner from erasing its neighbour.
void Stamp(const GlyphBitmap& glyph, int left, int top, Bitmap& bitmap) {
    for (int y = std::max(0, -top); y < std::min(glyph.height, bitmap.height - top); ++y) {
        for (int x = std::max(0, -left); x < std::min(glyph.width, bitmap.width - left); ++x) {
            std::uint8_t& alpha = bitmap.pixels[((top + y) * bitmap.width + left + x) * 4 + 3];
            alpha = std::max(alpha, glyph.coverage[y * glyph.width + x]);
        }
    }
}

}  // namespace

BitmapPtr FontTextPainter::Paint(const std::string& text, int fontPixels) {
    const TextStyle style{.font = Font::Heading, .size = static_cast<float>(fontPixels), .lineHeight = 1.1F};
    // At size 50 the margin adds 20 pixels to both width and height.
    const Vector2 size = LayOutText(text, style, {}).extent + Vector2{2, 2} * (kMargin * style.size);

    auto bitmap = std::make_shared<Bitmap>(Bitmap{math::RoundToInt(size.x), math::RoundToInt(size.y)});
    bitmap->pixels.assign(std::size_t{4} * bitmap->width * bitmap->height, 255);
    for (std::size_t alpha = 3; alpha < bitmap->pixels.size(); alpha += 4) bitmap->pixels[alpha] = 0;

    for (const PlacedGlyph& placed : LayOutText(text, style, Rect::Between({}, size)).glyphs) {
        const GlyphBitmap glyph = fonts.Rasterise(placed.font, placed.code, fontPixels, 0);
        // Pen positions count upwards and rows downwards: with height 60, pen 20 and glyph top 15,
        // the first row is 25.
        Stamp(glyph, math::RoundToInt(placed.pen.x) + glyph.left,
              bitmap->height - math::RoundToInt(placed.pen.y) - glyph.top, *bitmap);
    }
    return bitmap;
}

}  // namespace brix::platform

/*
 * Rasterises each glyph on first use, copies it to a texture page and remembers where it lies.
 * Glyphs fill a row from left to right, rows fill a page, and only the last page takes new ones.
 * References from Get hold until Trim drops pages and glyphs together.
 */
#include "platform/ui/GlyphAtlas.h"

#include <algorithm>
#include <vector>

#include "platform/ui/FontLibrary.h"

namespace brix::platform {
namespace {

constexpr int kPageSize = 2048;
constexpr size_t kMostPages = 4;
/// Empty pixels around each glyph, so that filtering fades its edge and never reads a neighbour.
constexpr int kMargin = 2;

Rect ToRect(int x, int y, int width, int height, float scale) {
    const auto scaled = [scale](int pixels) { return static_cast<float>(pixels) * scale; };
    return {scaled(x), scaled(y), scaled(width), scaled(height)};
}

}  // namespace

const GlyphAtlas::Glyph& GlyphAtlas::Get(Font font, char32_t code, int pixelSize, int outline) {
    // Outline and pixel size have 16 bits each and the code 24, so neither number may be negative
    // or exceed 65535.
    const auto key = static_cast<std::uint64_t>(font) << 56 | static_cast<std::uint64_t>(outline) << 40 |
                     static_cast<std::uint64_t>(pixelSize) << 24 | code;
    const auto [entry, isNew] = glyphs.try_emplace(key);
    if (isNew) entry->second = Add(font, code, pixelSize, outline);
    return entry->second;
}

void GlyphAtlas::Trim() {
    if (pages.size() <= kMostPages) return;
    pages.clear();
    glyphs.clear();
}

GlyphAtlas::Glyph GlyphAtlas::Add(Font font, char32_t code, int pixelSize, int outline) {
    const GlyphBitmap bitmap = fonts.Rasterise(font, code, pixelSize, outline);
    const int width = bitmap.width + 2 * kMargin;
    const int height = bitmap.height + 2 * kMargin;
    // The empty result is remembered too, so a blank is not rasterised again.
    if (bitmap.coverage.empty() || std::max(width, height) > kPageSize) return {};

    MakeRoom(width, height);
    pages.back().Write(nextX + kMargin, rowY + kMargin, bitmap.width, bitmap.height, bitmap.coverage.data());
    // The quad starts at its bottom left corner. A 10 by 12 bitmap with `left` 1 and `top` 12
    // becomes 14 by 16 at (-1, -2).
    const Glyph glyph{pages.back().Id(), ToRect(bitmap.left - kMargin, bitmap.top + kMargin - height, width, height, 1),
                      ToRect(nextX, rowY, width, height, 1.0F / kPageSize)};
    nextX += width;
    rowHeight = std::max(rowHeight, height);
    return glyph;
}

void GlyphAtlas::MakeRoom(int width, int height) {
    if (nextX + width > kPageSize) {
        rowY += rowHeight;
        nextX = rowHeight = 0;
    }
    if (pages.empty() || rowY + height > kPageSize) {
        // Add writes only the ink, so the margins are empty because the page starts out blank.
        const std::vector<std::uint8_t> blank(kPageSize * kPageSize);
        pages.emplace_back(CanvasTexture::Format::Coverage, kPageSize, kPageSize, blank.data());
        nextX = rowY = rowHeight = 0;
    }
}

}  // namespace brix::platform

#pragma once

#include <cstdint>
#include <deque>
#include <unordered_map>

#include "engine/math/Rect.h"
#include "engine/ui/TextStyle.h"
#include "platform/ui/CanvasTexture.h"

namespace brix::platform {

class FontLibrary;

/// The glyphs drawn so far, packed in rows on a few textures.
class GlyphAtlas {
public:
    struct Glyph {
        /// 0 for a glyph without ink.
        unsigned texture = 0;
        /// In its own pixels, from the pen, y up.
        Rect quad;
        Rect uv;
    };

    explicit GlyphAtlas(FontLibrary& fonts) : fonts(fonts) {}

    const Glyph& Get(Font font, char32_t code, int pixelSize, int outline);
    /// Starts afresh once too many pages have filled up. Call it between frames.
    void Trim();

private:
    Glyph Add(Font font, char32_t code, int pixelSize, int outline);
    void MakeRoom(int width, int height);

    FontLibrary& fonts;
    std::deque<CanvasTexture> pages;
    std::unordered_map<std::uint64_t, Glyph> glyphs;
    int nextX = 0;
    int rowY = 0;
    int rowHeight = 0;
};

}  // namespace brix::platform

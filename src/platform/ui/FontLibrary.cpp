/*
 * Measures and rasterises single letters with SDL_ttf. Both paths first ask FaceFor which typeface
 * has the letter, so a letter is measured in the face that draws it. Measures are fractions of the
 * font size, taken once at a large size and remembered for each pair of letters; bitmaps are made
 * anew on each call, so the caller should keep them. The constructor installs the library as the
 * engine's font metrics, and the destructor withdraws it.
 */
#include "platform/ui/FontLibrary.h"

#include <SDL_ttf.h>
#include <algorithm>
#include <string>

#include "engine/ui/Markup.h"
#include "platform/PlatformError.h"

namespace brix::platform {
namespace {

constexpr const char* kFaceFiles[] = {
    "/usr/share/fonts/opentype/inter/Inter-Medium.otf",
    "/usr/share/fonts/opentype/inter/Inter-Bold.otf",
    "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Bold.otf",
};
constexpr const char* kSpareFaceFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

/// Large enough that measures in whole pixels are as good as exact.
constexpr int kMeasuringSize = 1000;
/// In font sizes. A greater difference comes from a ligature, which is not drawn.
constexpr float kMostKerning = 0.13F;
constexpr char32_t kStandIn = U'\u25A1';

using FontHandle = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Gives an empty handle if the file cannot be opened. Without hinting the letters scale evenly, so
// a width measured at the large size holds at the small ones.
FontHandle Open(const char* file) {
    FontHandle font(TTF_OpenFont(file, kMeasuringSize), TTF_CloseFont);
    if (font) TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

/// The inked part of an 8-bit surface on which the pen stood at (`penX`, `penY`).
GlyphBitmap Trim(const SDL_Surface& surface, int penX, int penY) {
    const auto row = [&](int y) { return static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch; };
    int left = surface.w, right = 0, top = surface.h, bottom = 0;
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (row(y)[x] == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    // Without ink the bounds never move from their starting values, and the empty bitmap tells the
    // caller that there is nothing to draw.
    if (left >= right) return {};

    // Surface rows count downwards, but `top` counts up from the pen. With the pen at (3, 40) and
    // the first ink in column 5 and row 12, `left` is 2 and `top` is 28.
    GlyphBitmap bitmap{right - left, bottom - top, left - penX, penY - top};
    for (int y = top; y < bottom; ++y) bitmap.coverage.insert(bitmap.coverage.end(), row(y) + left, row(y) + right);
    return bitmap;
}

}  // namespace

// One typeface, opened twice: Rasterise changes the size and outline of `drawing` on each call,
// while `measuring` must stay at kMeasuringSize for the divisions to be right.
class FontLibrary::Face {
public:
    explicit Face(const char* file) : measuring(Open(file)), drawing(Open(file)) {}

    bool Loaded() const { return measuring && drawing; }
    bool Has(char32_t letter) const { return TTF_GlyphIsProvided32(measuring.get(), letter); }

    float Advance(char32_t letter) const {
        int advance = 0;
        TTF_GlyphMetrics32(measuring.get(), letter, nullptr, nullptr, nullptr, nullptr, &advance);
        return static_cast<float>(advance) / kMeasuringSize;
    }

    /// These typefaces kern only through the shaper, so the pair is measured as a text, between blanks that take up
    /// any overhang.
    float Kerning(char32_t first, char32_t second) const {
        const std::string pair = "  " + EncodeUtf8(first) + EncodeUtf8(second) + "  ";
        int width = 0;
        TTF_SizeUTF8(measuring.get(), pair.c_str(), &width, nullptr);
        // The text holds four blanks and the two letters, so what its width differs by is the
        // kerning. A difference of -0.05 is kept; one of -0.2 counts as a ligature and gives 0.
        const float unkerned = 4 * Advance(U' ') + Advance(first) + Advance(second);
        const float kerning = static_cast<float>(width) / kMeasuringSize - unkerned;
        return std::abs(kerning) <= kMostKerning ? kerning : 0;
    }

    float CapHeight() const {
        int top = 0;
        TTF_GlyphMetrics32(measuring.get(), U'H', nullptr, nullptr, nullptr, &top, nullptr);
        return static_cast<float>(top) / kMeasuringSize;
    }

    GlyphBitmap Rasterise(char32_t letter, int pixelSize, int outline) {
        TTF_Font* font = drawing.get();
        // The outline of the previous call is still set. It is cleared before measuring because
        // the pen position below adds the outline itself.
        TTF_SetFontOutline(font, 0);
        TTF_SetFontSize(font, pixelSize);
        int left = 0, top = 0;
        TTF_GlyphMetrics32(font, letter, &left, nullptr, nullptr, &top, nullptr);
        // The surface begins at the leftmost ink if that lies left of the pen: with `left` at -3
        // and an outline of 2, the pen stands at column 5. Likewise the baseline moves down for a
        // glyph that rises above the ascent.
        const int penX = std::max(0, -left) + outline;
        const int penY = std::max(TTF_FontAscent(font), top) + outline;

        TTF_SetFontOutline(font, outline);
        const Surface surface(TTF_RenderGlyph32_Shaded(font, letter, {255, 255, 255, 255}, {0, 0, 0, 255}),
                              SDL_FreeSurface);
        return surface ? Trim(*surface, penX, penY) : GlyphBitmap{};
    }

private:
    FontHandle measuring;
    FontHandle drawing;
};

FontLibrary::FontLibrary() {
    if (TTF_Init() != 0) throw PlatformError(std::string("cannot start the font engine: ") + TTF_GetError());
    for (const char* file : kFaceFiles) {
        faces.push_back(std::make_unique<Face>(file));
        if (!faces.back()->Loaded()) throw PlatformError(std::string("missing font: ") + file);
    }
    if (auto spare = std::make_unique<Face>(kSpareFaceFile); spare->Loaded()) faces.push_back(std::move(spare));
    Install(this);
}

FontLibrary::~FontLibrary() {
    if (&Current() == this) Install(nullptr);
    // The fonts must be closed while the font engine is still running.
    faces.clear();
    TTF_Quit();
}

// Tries the font's own face, then those from Bold on, which include the spare. The caller must go
// on with `letter` as it is afterwards, since the face returned may lack the original.
FontLibrary::Face& FontLibrary::FaceFor(Font font, char32_t& letter) {
    if (Face& own = *faces[static_cast<size_t>(font)]; own.Has(letter)) return own;
    for (size_t i = static_cast<size_t>(Font::Bold); i < faces.size(); ++i) {
        if (faces[i]->Has(letter)) return *faces[i];
    }
    letter = kStandIn;
    return *faces.front();
}

float FontLibrary::Advance(Font font, char32_t letter, char32_t next) {
    // A code point fits in 24 bits, so the three parts cannot overlap. The key is built before
    // FaceFor may replace `letter`, so the result is stored under the letter that was asked for.
    const auto key = static_cast<std::uint64_t>(font) << 48 | static_cast<std::uint64_t>(letter) << 24 | next;
    const auto [entry, isNew] = advances.try_emplace(key);
    if (isNew) {
        const Face& face = FaceFor(font, letter);
        // Kerning needs both letters in one face, and blanks and control characters take none.
        const bool kerned = letter > U' ' && next > U' ' && face.Has(next);
        entry->second = face.Advance(letter) + (kerned ? face.Kerning(letter, next) : 0);
    }
    return entry->second;
}

float FontLibrary::CapHeight(Font font) {
    return faces[static_cast<size_t>(font)]->CapHeight();
}

GlyphBitmap FontLibrary::Rasterise(Font font, char32_t letter, int pixelSize, int outline) {
    Face& face = FaceFor(font, letter);
    return face.Rasterise(letter, pixelSize, outline);
}

}  // namespace brix::platform

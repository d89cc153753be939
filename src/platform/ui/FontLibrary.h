#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/ui/FontMetrics.h"

namespace brix::platform {

/// A glyph's coverage, top row first. `left` and `top` lead from the pen to its top left corner, y up.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    std::vector<std::uint8_t> coverage;
};

/// The game's typefaces. It measures text for the engine as long as it lives, and needs no window.
class FontLibrary final : public FontMetrics {
public:
    /// Throws PlatformError if a typeface is not installed.
    FontLibrary();
    ~FontLibrary() override;

    float Advance(Font font, char32_t letter, char32_t next) override;
    float CapHeight(Font font) override;

    /// With an `outline`, in pixels, the stroke around the glyph is drawn in place of the glyph.
    GlyphBitmap Rasterise(Font font, char32_t letter, int pixelSize, int outline);

private:
    class Face;

    /// The face that draws `letter`, which becomes a stand-in if no face has it.
    Face& FaceFor(Font font, char32_t& letter);

    /// In the order of Font, then the spare faces for other scripts.
    std::vector<std::unique_ptr<Face>> faces;
    std::unordered_map<std::uint64_t, float> advances;
};

}  // namespace brix::platform

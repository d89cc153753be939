#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/ui/TextStyle.h"

namespace brix {

struct PlacedGlyph {
    char32_t code = 0;
    Font font = Font::Body;
    /// The left end of its baseline.
    Vector2 pen;
    /// Set by markup; otherwise the text's own colour holds.
    std::optional<Color> color;
};

/// A text broken into lines and placed in its box. Blanks have no glyph.
struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    /// After shrinking.
    float fontSize = 0;
    /// The widest line, and the height of all lines.
    Vector2 extent;
    /// The pen after the last character, where a caret goes.
    Vector2 end;
};

TextLayout LayOutText(std::string_view text, const TextStyle& style, const Rect& box);

}  // namespace brix

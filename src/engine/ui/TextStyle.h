#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace brix {

enum class Font { Body, Bold, Heading };
enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// How a text is set and decorated. Lengths are in canvas units.
struct TextStyle {
    Font font = Font::Body;
    float size = 32;
    /// Above 0, a text too big for its box shrinks, down to this size, and is then cut short with an ellipsis.
    float minSize = 0;
    TextAlign align = TextAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wrap = false;
    /// Reads <color=#RRGGBB>, <color=name> and <b>. Switch it off for anything that a player wrote.
    bool markup = true;
    /// From baseline to baseline, in font sizes.
    float lineHeight = 1.25F;
    float outlineWidth = 0;
    Color outlineColor{0, 0, 0, 1};
    Vector2 shadowOffset;
    Color shadowColor{0, 0, 0, 0};

    bool operator==(const TextStyle&) const = default;
};

}  // namespace brix

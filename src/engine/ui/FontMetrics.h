#pragma once

#include "engine/ui/TextStyle.h"

namespace brix {

/// Measures letters, in font sizes. The platform installs its fonts; until then every letter is equally wide.
class FontMetrics {
public:
    virtual ~FontMetrics() = default;

    /// How far the pen moves over `letter` when `next` follows it (0 at the end of the text).
    virtual float Advance(Font font, char32_t letter, char32_t next) = 0;
    virtual float CapHeight(Font font) = 0;

    static FontMetrics& Current();
    /// Null goes back to the even widths.
    static void Install(FontMetrics* metrics);
};

}  // namespace brix

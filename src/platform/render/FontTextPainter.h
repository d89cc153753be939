#pragma once

#include "engine/render/WorldText.h"

namespace brix::platform {

class FontLibrary;

/// Paints text for the 3D scene in the heading typeface.
class FontTextPainter final : public TextPainter {
public:
    explicit FontTextPainter(FontLibrary& fonts) : fonts(fonts) {}

    BitmapPtr Paint(const std::string& text, int fontPixels) override;

private:
    FontLibrary& fonts;
};

}  // namespace brix::platform

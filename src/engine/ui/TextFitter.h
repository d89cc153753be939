#pragma once

#include <string>

#include "engine/ui/Layout.h"

namespace brix {

/// Sizes its object to the Text on it: in height if the text wraps, else in width.
class TextFitter final : public Layout {
public:
    /// Above 0, a longer line gets only this much, and shrinks if its style lets it.
    float maxWidth = 0;

    void Refresh() override;

private:
    std::string fittedText;
    Vector2 fittedSize{-1, -1};
};

}  // namespace brix

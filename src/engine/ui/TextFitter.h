#pragma once

#include <string>

#include "engine/ui/Layout.h"

namespace brix {

/// Sizes its object to the Text on it: in height if the text wraps, else in width.
class TextFitter final : public Layout {
public:
    void Refresh() override;

private:
    std::string fittedText;
    Vector2 fittedSize{-1, -1};
};

}  // namespace brix

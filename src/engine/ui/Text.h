#pragma once

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace brix {

/// A UTF-8 text in its rectangle. Setting it costs nothing: it is laid out when drawn or measured.
class Text : public Graphic {
public:
    Text() { raycastTarget = false; }

    std::string text;
    TextStyle style;

    /// As the player reads it: without markup.
    std::string PlainText() const;
    /// The room that it needs at full size; a wrapping text keeps to its present width.
    Vector2 PreferredSize() const;
    const TextLayout& Layout();

    void Draw(DrawItem& item, std::vector<DrawItem>& list) override;

private:
    TextLayout layout;
    std::string laidOutText;
    TextStyle laidOutStyle;
    Rect laidOutRect;
};

}  // namespace brix

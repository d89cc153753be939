/*
 * Lays its string out on demand and hands the result to the draw list, keeping it until text,
 * style or rectangle differ.
 */
#include "engine/ui/Text.h"

#include "engine/ui/DrawList.h"
#include "engine/ui/Markup.h"

namespace brix {

std::string Text::PlainText() const {
    return style.markup ? StripMarkup(text) : text;
}

Vector2 Text::PreferredSize() const {
    TextStyle fullSize = style;
    // Without a minimum size nothing shrinks or is cut short, so the extent is that of the whole
    // text.
    fullSize.minSize = 0;
    return LayOutText(text, fullSize, GetRect().LocalRect()).extent;
}

const TextLayout& Text::Layout() {
    const Rect rect = GetRect().LocalRect();
    if (text != laidOutText || style != laidOutStyle || rect != laidOutRect) {
        layout = LayOutText(text, style, rect);
        laidOutText = text;
        laidOutStyle = style;
        laidOutRect = rect;
    }
    return layout;
}

void Text::Draw(DrawItem& item, DrawList& list) {
    // The shape points into this component, so it must not be used after the Text is gone.
    if (!text.empty() && style.size > 0) list.emplace_back(item).shape = TextShape{&Layout(), &style};
}

}  // namespace brix

/*
 * Resizes the rectangle to the label's preferred size, and skips the work while text and size are
 * as it left them.
 */
#include "engine/ui/TextFitter.h"

#include "engine/ui/Text.h"

namespace brix {

void TextFitter::Refresh() {
    const Text* label = gameObject->Get<Text>();
    const Vector2 size = GetRect().Size();
    if (!label || (label->text == fittedText && size == fittedSize)) return;

    Vector2 preferred = label->PreferredSize();
    if (maxWidth > 0 && preferred.x > maxWidth) preferred.x = maxWidth;
    GetRect().SetSize(label->style.wrap ? Vector2{size.x, preferred.y} : Vector2{preferred.x, size.y});
    fittedText = label->text;
    // Read after resizing, so that its own change does not trigger another fit.
    fittedSize = GetRect().Size();
}

}  // namespace brix

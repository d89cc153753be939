/*
 * Emits up to two items, the box first so that the picture lies over it.
 */
#include "engine/ui/Image.h"

#include "engine/ui/DrawList.h"

namespace brix {

void Image::Draw(DrawItem& item, DrawList& list) {
    if (fillAmount <= 0 || item.rect.IsEmpty()) return;
    item.fillAmount = fillAmount;
    item.fillDirection = fillDirection;
    if (box) list.emplace_back(item).shape = *box;
    // Set after the box is copied, so `greyscale` drains only the picture; a greyed control drains
    // both.
    item.greyed |= greyscale;
    if (sprite) list.emplace_back(item).shape = SpriteShape{sprite.key, fit};
}

bool Image::IsOpaque() const {
    const bool solidBox = box && box->top.a >= 1 && box->bottom.a >= 1;
    const bool backdrop = sprite && fit == ImageFit::Cover;
    return color.a >= 1 && fillAmount >= 1 && (solidBox || backdrop);
}

}  // namespace brix

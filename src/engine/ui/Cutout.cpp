/*
 * Covers a rectangle but for a hole, working in canvas units, and lets touches through the hole.
 */
#include "engine/ui/Cutout.h"

#include "engine/ui/DrawList.h"

namespace brix {

void Cutout::Draw(DrawItem& item, DrawList& list) {
    if (hole) {
        // The hole is measured on the canvas, so the rectangle moves there too and the transform
        // is reset.
        item.rect = item.toCanvas.Bounds(item.rect);
        item.toCanvas = {};
        item.shape = CutoutShape{HoleOnCanvas(), radius};
    }
    list.push_back(item);
}

bool Cutout::Catches(Vector2 point) const {
    return !(touchesPassHole && hole && HoleOnCanvas().Contains(point));
}

Rect Cutout::HoleOnCanvas() const {
    const Rect rect = hole->WorldRect();
    return Rect::Between(rect.Min() - Vector2{margin, margin}, rect.Max() + Vector2{margin, margin});
}

}  // namespace brix

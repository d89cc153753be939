/*
 * Reduces the placed graphics to those worth drawing and lets each add its own items, in the order
 * that PlaceGraphics gives. Nearly transparent graphics are dropped, and so are those out of view,
 * except for pictures within the look-ahead, which go in with an empty clip.
 */
#include "engine/ui/DrawList.h"

#include "engine/ui/Image.h"
#include "engine/ui/PlacedGraphic.h"

namespace brix {
namespace {

// One step of an 8-bit channel.
constexpr float kFaintest = 1.0F / 255;
/// Shadows and outlines reach beyond a widget's rectangle, by no more than this.
constexpr Vector2 kOverhang{64, 64};
/// About one page to either side.
constexpr Vector2 kLookAhead{1900, 64};

bool IsWithin(Vector2 overhang, const PlacedGraphic& placed) {
    const Rect bounds = placed.toCanvas.Bounds(placed.rect);

    return !Rect::Between(bounds.Min() - overhang, bounds.Max() + overhang).Intersection(placed.clip).IsEmpty();
}

bool IsPicture(const PlacedGraphic& placed) {
    const auto* image = dynamic_cast<const Image*>(placed.graphic);
    return image && image->sprite && !image->box;
}

}  // namespace

DrawList BuildDrawList() {
    DrawList list;
    for (const PlacedGraphic& placed : PlaceGraphics(PressFeedback::Shown)) {
        const bool picture = IsPicture(placed);
        // A picture without a box has no shadow or outline, so it counts as in view by its
        // rectangle alone.
        const bool inView = IsWithin(picture ? Vector2{} : kOverhang, placed);
        if (placed.color.a < kFaintest || !(inView || (picture && IsWithin(kLookAhead, placed)))) continue;
        DrawItem item{placed.toCanvas, placed.rect, inView ? placed.clip : Rect{}, placed.color, placed.greyed};
        placed.graphic->Draw(item, list);
    }
    return list;
}

}  // namespace brix

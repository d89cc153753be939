#include "engine/ui/DrawList.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/PlacedGraphic.h"

namespace brix {
namespace {

constexpr float kFaintest = 1.0F / 255;
/// Shadows and outlines reach beyond a widget's rectangle, by no more than this.
constexpr float kOverhang = 64;

bool InView(const PlacedGraphic& placed) {
    const Rect bounds = placed.toCanvas.Bounds(placed.rect);
    const Vector2 overhang{kOverhang, kOverhang};
    return !Rect::Between(bounds.Min() - overhang, bounds.Max() + overhang).Intersection(placed.clip).IsEmpty();
}

}  // namespace

DrawList BuildDrawList() {
    DrawList list;
    for (const PlacedGraphic& placed : PlaceGraphics(PressFeedback::Shown)) {
        if (placed.color.a < kFaintest || !InView(placed)) continue;
        DrawItem item{placed.toCanvas, placed.rect, placed.clip, placed.color};
        placed.graphic->Draw(item, list);
    }
    return list;
}

}  // namespace brix

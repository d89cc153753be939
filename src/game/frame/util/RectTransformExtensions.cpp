/*
 * Moves one edge by turning position and size into two corner offsets, changing one coordinate and
 * converting back. The setters differ in corner, axis and sign: right and top are negated, since
 * inward is the negative direction there.
 */
#include "game/frame/util/RectTransformExtensions.h"

#include "engine/ui/RectTransform.h"

namespace brix::RectTransformExtensions {
namespace {

/// Where the lower-left and upper-right corners lie, each from its own anchor.
struct Offsets {
    Vector2 low;
    Vector2 high;
};

void SetOffset(RectTransform& rt, Vector2 Offsets::*corner, float Vector2::*axis, float value) {
    // On one axis, position 10, size 100 and pivot 0.5 give low -40 and high 60. Setting low to 0
    // gives size 60 and position 30.
    const Vector2 low = rt.AnchoredPosition() - rt.sizeDelta * rt.pivot;
    Offsets offsets{low, low + rt.sizeDelta};
    offsets.*corner.*axis = value;
    rt.sizeDelta = offsets.high - offsets.low;
    rt.SetAnchoredPosition(offsets.low + rt.sizeDelta * rt.pivot);
}

}  // namespace

void SetLeft(RectTransform& rt, float left) {
    SetOffset(rt, &Offsets::low, &Vector2::x, left);
}

void SetRight(RectTransform& rt, float right) {
    SetOffset(rt, &Offsets::high, &Vector2::x, -right);
}

void SetTop(RectTransform& rt, float top) {
    SetOffset(rt, &Offsets::high, &Vector2::y, -top);
}

void SetBottom(RectTransform& rt, float bottom) {
    SetOffset(rt, &Offsets::low, &Vector2::y, bottom);
}

}  // namespace brix::RectTransformExtensions

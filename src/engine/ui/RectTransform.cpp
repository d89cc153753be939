/*
 * Turns anchors, pivot and sizeDelta into rectangles, afresh on each call. Size and AnchorPoint
 * both start from ParentRect, the nearest rectangle above or else the canvas, and LocalRect lays
 * the size around the pivot. WorldRect, ToLocal and Contains go through the object's world matrix.
 * The object points back to its rectangle as its anchor, set by OnCreate or earlier by Of, and
 * Find relies on that.
 */
#include "engine/ui/RectTransform.h"

#include "engine/device/Display.h"

namespace brix {

RectTransform& RectTransform::Of(GameObject& object) {
    RectTransform* rect = Find(object);
    if (rect) return *rect;
    rect = object.Get<RectTransform>();
    if (!rect) rect = &object.Add<RectTransform>();
    // An inactive object is created late, but is measured and moved before that.
    object.SetAnchor(rect);
    return *rect;
}

RectTransform* RectTransform::Find(const GameObject& object) {
    // Rectangles are the only anchors there are, which spares this frequent call a search.
    return const_cast<RectTransform*>(static_cast<const RectTransform*>(object.Anchor()));
}

RectTransform::~RectTransform() {
    // If the pointer stayed behind, Find would return a destroyed rectangle; an anchor that is not
    // this one is left alone.
    if (gameObject && gameObject->Anchor() == this) gameObject->SetAnchor(nullptr);
}

void RectTransform::OnCreate() {
    gameObject->SetAnchor(this);
}

Vector2 RectTransform::AnchoredPosition() const {
    return gameObject->AnchorOffset().XY();
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    gameObject->SetAnchorOffset(Vector3::From(position));
}

Vector2 RectTransform::Size() const {
    // In a parent 400 wide, anchors at 0.25 and 0.75 with a sizeDelta of -20 give 400 * 0.5 - 20 =
    // 180.
    return anchorMin == anchorMax ? sizeDelta : ParentRect().Size() * (anchorMax - anchorMin) + sizeDelta;
}

void RectTransform::SetSize(Vector2 size) {
    sizeDelta = size - ParentRect().Size() * (anchorMax - anchorMin);
}

Rect RectTransform::LocalRect() const {
    const Vector2 size = Size();
    return {-size.x * pivot.x, -size.y * pivot.y, size.x, size.y};
}

Rect RectTransform::WorldRect() const {
    return Affine::From(gameObject->WorldMatrix()).Bounds(LocalRect());
}

Vector2 RectTransform::ToLocal(Vector2 canvasPoint) const {
    const Affine toCanvas = Affine::From(gameObject->WorldMatrix());
    // A matrix that is scaled to nothing cannot be undone.
    return toCanvas.Collapsed() ? Vector2{} : toCanvas.Unapply(canvasPoint);
}

bool RectTransform::Contains(Vector2 canvasPoint) const {
    const Affine toCanvas = Affine::From(gameObject->WorldMatrix());
    return !toCanvas.Collapsed() && LocalRect().Contains(toCanvas.Unapply(canvasPoint));
}

Vector3 RectTransform::AnchorPoint() const {
    const Rect parent = ParentRect();
    // Between stretched anchors, the pivot picks the point: anchors 0.2 and 0.6 with pivot 0.5
    // give 0.4 of the parent.
    return Vector3::From(parent.Min() + parent.Size() * (anchorMin + (anchorMax - anchorMin) * pivot));
}

Rect RectTransform::ParentRect() const {
    for (const GameObject* above = gameObject->Parent(); above; above = above->Parent()) {
        if (const RectTransform* rect = Find(*above)) return rect->LocalRect();
    }
    return Rect::Between({}, Display::CanvasSize());
}

}  // namespace brix

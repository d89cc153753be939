#pragma once

#include "engine/math/Rect.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Affine.h"

namespace brix {

/// A rectangle anchored in the nearest rectangle above it, or in the canvas. A new one fills that parent.
/// The object's own position is the pivot, so its position, rotation and scale work on widgets as on anything else;
/// world positions are canvas units from the bottom left. Nothing is cached: every answer is up to date.
class RectTransform final : public Component, private PositionAnchor {
public:
    /// The object's rectangle, which is added if it has none.
    static RectTransform& Of(GameObject& object);
    static RectTransform* Find(const GameObject& object);
    ~RectTransform() override;

    /// Shares of the parent, from its bottom left. Where the two differ, the rectangle stretches with the parent.
    Vector2 anchorMin{0, 0};
    Vector2 anchorMax{1, 1};
    Vector2 pivot{0.5F, 0.5F};
    /// The size beyond the span of the anchors: with both anchors at one point, simply the size.
    Vector2 sizeDelta;
    /// Keeps the parent's LayoutGroup from placing it.
    bool ignoreLayout = false;

    /// From the anchors to the pivot.
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    Vector2 Size() const;
    void SetSize(Vector2 size);

    /// Around the pivot.
    Rect LocalRect() const;
    /// Upright, in canvas units, after every scale and rotation.
    Rect WorldRect() const;
    /// A canvas point as seen from the pivot; zero while the object is scaled to nothing.
    Vector2 ToLocal(Vector2 canvasPoint) const;
    bool Contains(Vector2 canvasPoint) const;

private:
    void OnCreate() override;
    Vector3 AnchorPoint() const override;
    Rect ParentRect() const;
};

}  // namespace brix

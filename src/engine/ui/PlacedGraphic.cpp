/*
 * Walks the object trees from the root canvases and works out where each graphic lies and how it
 * is clipped, tinted, sorted and touched. The state is passed down by value, so children inherit
 * from their ancestors while siblings do not affect each other. Graphics are collected parent
 * first and then sorted by canvas order; drawing and hit testing can both use the result.
 */
#include "engine/ui/PlacedGraphic.h"

#include <algorithm>

#include "engine/device/Display.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Control.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"

namespace brix {
namespace {

Rect WholeCanvas() {
    return Rect::Between({}, Display::CanvasSize());
}

class Placer {
public:
    explicit Placer(PressFeedback feedback) : feedback(feedback) {}

    void Visit(GameObject& object, const Matrix& parentToCanvas, PlacedGraphic state) {
        if (!object.IsActiveSelf()) return;
        Parts parts = PartsOf(object);
        // PartsOf reports a canvas even when it is disabled, so that everything below it can be
        // dropped here. Other disabled widgets are merely passed over, and their children are
        // still visited.
        if (parts.canvas && !parts.canvas->IsEnabled()) return;

        Matrix toCanvas = parentToCanvas * object.LocalMatrix();
        if (parts.rect) state.rect = parts.rect->LocalRect();
        if (parts.control && feedback == PressFeedback::Shown) {
            const float scale = parts.control->ShownScale();
            // Keeps the centre still while scaling: with the centre at x = 100 and a scale of
            // 0.94, the shift is 6, and 94 + 6 is 100 again.
            const Vector3 shift = Vector3::From(state.rect.Center()) * (1 - scale);
            toCanvas = toCanvas * Matrix::Compose(shift, {}, {scale, scale, 1});
            state.color = state.color * parts.control->ShownTint();
            state.greyed |= parts.control->ShownGrey();
        }
        state.toCanvas = Affine::From(toCanvas);
        if (state.toCanvas.Collapsed()) return;

        Inherit(parts, state);
        if (parts.graphic) Add(*parts.graphic, state);
        // Comes after the object's own graphic is added, so a mask cuts its descendants but not
        // the graphic beside it.
        if (parts.masks) state.clip = state.VisibleBounds();
        for (GameObject* child : object.Children()) Visit(*child, toCanvas, state);
    }

    std::vector<PlacedGraphic> placed;

private:
    struct Parts {
        RectTransform* rect = nullptr;
        Canvas* canvas = nullptr;
        CanvasGroup* group = nullptr;
        Control* control = nullptr;
        Graphic* graphic = nullptr;
        bool masks = false;
    };

    static Parts PartsOf(GameObject& object) {
        Parts parts{RectTransform::Find(object)};
        for (Component* component : object.Components()) {
            auto* widget = component == parts.rect ? nullptr : dynamic_cast<Widget*>(component);
            if (!widget) continue;
            if (auto* canvas = dynamic_cast<Canvas*>(widget)) parts.canvas = canvas;
            if (!widget->IsEnabled()) continue;
            if (auto* graphic = dynamic_cast<Graphic*>(widget)) {
                parts.graphic = graphic;
            } else if (auto* control = dynamic_cast<Control*>(widget)) {
                parts.control = control;
            } else if (auto* group = dynamic_cast<CanvasGroup*>(widget)) {
                parts.group = group;
            } else if (dynamic_cast<Mask*>(widget)) {
                parts.masks = true;
            }
        }
        // A graphic or mask needs a rectangle of its own; other objects without one leave the
        // inherited rectangle in the state.
        if (!parts.rect && (parts.graphic || parts.masks)) parts.rect = &RectTransform::Of(object);
        return parts;
    }

    static void Inherit(const Parts& parts, PlacedGraphic& state) {
        // Touches can only be switched off on the way down; nothing below can switch them on
        // again.
        if (parts.canvas) state.touchable &= parts.canvas->receivesTouches;
        if (parts.canvas && parts.canvas->overrideSorting) {
            state.order = parts.canvas->sortingOrder;
            // A canvas with its own sorting also escapes the masks above it, though it keeps their
            // fade and tint.
            state.clip = WholeCanvas();
        }
        if (parts.group) {
            state.color.a *= math::Clamp01(parts.group->alpha);
            state.touchable &= parts.group->blocksRaycasts;
        }
    }

    // Works on a copy, so the graphic's own colour and touch setting do not reach its children.
    void Add(Graphic& graphic, PlacedGraphic state) {
        state.graphic = &graphic;
        state.color = state.color * graphic.color;
        state.touchable &= graphic.raycastTarget;
        placed.push_back(state);
    }

    PressFeedback feedback;
};

}  // namespace

Rect PlacedGraphic::TouchRect() const {
    const float least = graphic->minTouchSize;
    // Grows evenly about the centre: 40 by 120 with a least size of 88 becomes 88 by 120.
    const Vector2 reach = Vector2{std::max(rect.width, least), std::max(rect.height, least)} / 2;
    return Rect::Between(rect.Center() - reach, rect.Center() + reach);
}

bool PlacedGraphic::IsHit(Vector2 point) const {
    // The clip is tested on the canvas but the rectangle in the widget's own space, so a turned
    // widget is hit by its true outline.
    return touchable && clip.Contains(point) && TouchRect().Contains(toCanvas.Unapply(point)) &&
           graphic->Catches(point);
}

std::vector<PlacedGraphic> PlaceGraphics(PressFeedback feedback) {
    Placer placer(feedback);
    for (const Canvas* canvas : Canvas::Roots()) {
        // Visit applies the canvas object's own matrix, so it must start from the parent's.
        const GameObject* parent = canvas->gameObject->Parent();
        placer.Visit(*canvas->gameObject, parent ? parent->WorldMatrix() : Matrix{},
                     {.clip = WholeCanvas(), .order = canvas->sortingOrder});
    }
    // Must be stable: graphics of equal order keep their tree order, with children in front of
    // their parents.
    std::ranges::stable_sort(placer.placed, {}, &PlacedGraphic::order);
    return std::move(placer.placed);
}

}  // namespace brix

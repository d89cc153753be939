/*
 * Builds tweens from a getter and a setter for one property of a widget. Position and size tweens
 * name the GameObject as target, so killing the object's tweens, as ScrollView does with its
 * content, stops them; the others name the component itself. Field serves plain members, while the
 * slider goes through its own setter.
 */
#include "engine/ui/UiTweens.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace brix::Tweens {
namespace {

/// `field` is a part of `target`, and so lives as long as the tween does.
template <class T>
Tween Field(const Object& target, std::string_view property, T& field, T to, float duration) {
    return To(
        target, property, [&field] { return field; }, [&field](T value) { field = value; }, to, duration);
}

}  // namespace

Tween AnchoredMove(RectTransform& rect, Vector2 to, float duration) {
    GameObject& object = *rect.gameObject;
    return To(
        object, "position", [&object] { return object.AnchorOffset(); },
        [&object](Vector3 value) { object.SetAnchorOffset(value); }, Vector3::From(to), duration);
}

Tween AnchoredMove(RectTransform& rect, Axis axis, float to, float duration) {
    GameObject& object = *rect.gameObject;
    const auto part = axis == Axis::X ? &Vector3::x : &Vector3::y;
    // Reads the whole offset anew at each step and replaces one part, so that tweens of X and Y
    // can run side by side.
    const auto set = [&object, part](float value) {
        Vector3 offset = object.AnchorOffset();
        offset.*part = value;
        object.SetAnchorOffset(offset);
    };
    return To(
        object, axis == Axis::X ? "position.x" : "position.y", [&object, part] { return object.AnchorOffset().*part; },
        set, to, duration);
}

Tween SizeDelta(RectTransform& rect, Vector2 to, float duration) {
    // The target is the object, not the rectangle, so the component is held by a Ref and not by a
    // bare reference.
    const Ref<RectTransform> resized = rect;
    return To(
        *rect.gameObject, "size", [resized] { return resized->sizeDelta; },
        [resized](Vector2 value) { resized->sizeDelta = value; }, to, duration);
}

Tween Tint(Graphic& graphic, Color to, float duration) {
    return Field(graphic, "color", graphic.color, to, duration);
}

Tween Fade(Graphic& graphic, float to, float duration) {
    // Only the alpha changes, but the name is Tint's, since both write to the same colour.
    return Field(graphic, "color", graphic.color.a, to, duration);
}

Tween Fade(CanvasGroup& group, float to, float duration) {
    return Field(group, "alpha", group.alpha, to, duration);
}

Tween FillAmount(Image& image, float to, float duration) {
    return Field(image, "fill", image.fillAmount, to, duration);
}

Tween SliderValue(Slider& slider, float to, float duration) {
    // SetValue clamps, rounds and signals at each step: with wholeNumbers, 2.3 and then 2.4 both
    // give 2, and the second signals nothing.
    return To(
        slider, "value", [&slider] { return slider.Value(); }, [&slider](float value) { slider.SetValue(value); }, to,
        duration);
}

}  // namespace brix::Tweens

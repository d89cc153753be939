#pragma once

#include "engine/math/Color.h"
#include "engine/tween/ObjectTweens.h"

namespace brix {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class Slider;

/// Tweens of widgets. Those of a rectangle have its object as their target; the others, the component.
namespace Tweens {

Tween AnchoredMove(RectTransform& rect, Vector2 to, float duration);
Tween AnchoredMove(RectTransform& rect, Axis axis, float to, float duration);
Tween SizeDelta(RectTransform& rect, Vector2 to, float duration);
Tween Tint(Graphic& graphic, Color to, float duration);
Tween Fade(Graphic& graphic, float to, float duration);
Tween Fade(CanvasGroup& group, float to, float duration);
Tween FillAmount(Image& image, float to, float duration);
Tween SliderValue(Slider& slider, float to, float duration);

}  // namespace Tweens

}  // namespace brix

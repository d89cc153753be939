#pragma once

namespace brix {

class RectTransform;

/// Each puts one edge of a rectangle that far inside its anchor, and leaves the other edges where they are.
namespace RectTransformExtensions {
void SetLeft(RectTransform& rt, float left);
void SetRight(RectTransform& rt, float right);
void SetTop(RectTransform& rt, float top);
void SetBottom(RectTransform& rt, float bottom);
}  // namespace RectTransformExtensions

}  // namespace brix

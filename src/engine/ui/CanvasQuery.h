#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/scene/GameObject.h"

namespace brix {

/// A text or a control as a player sees it.
struct VisibleNode {
    Ref<GameObject> object;
    std::string name;
    /// Without markup. For a control, its first label.
    std::string text;
    /// In canvas units, with what is masked cut off. For a control, the area that takes touches.
    Rect rect;
    /// It takes touches.
    bool control = false;
    /// False for a text, and for a control that is switched off.
    bool interactable = false;
};

/// Back to front. What has faded away, is off the canvas or lies behind a full-screen picture is left out.
std::vector<VisibleNode> VisibleNodes();

/// The object whose Graphic a touch at `point` lands on, or null.
GameObject* HitTest(Vector2 point);
/// The nearest object, from `touched` upwards, that handles presses, or null.
GameObject* PressTarget(GameObject* touched);

struct TapPoint {
    std::optional<Vector2> point;
    /// Why there is no point.
    std::string error;
};

/// The centre of the frontmost visible control with that name or label which a touch there would reach.
TapPoint FindTapPoint(std::string_view nameOrLabel);

}  // namespace brix

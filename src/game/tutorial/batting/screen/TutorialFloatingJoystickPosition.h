#pragma once

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace brix {

/// Gives a floating stick its touch area, and its base, which is its first child, a resting place.
class TutorialFloatingJoystickPosition : public Component {
public:
    Vector2 anchorPos{570, -150};
    float width = 680;
    float height = 660;
    Vector2 bgAnchorPos{354, 410};

    void SetPosition() {
        RectTransform& rt = RectTransform::Of(*gameObject);
        rt.SetAnchoredPosition(anchorPos);
        rt.SetSize({width, height});
        RectTransform::Of(gameObject->Child(0)).SetAnchoredPosition(bgAnchorPos);
    }

private:
    void OnEnable() override { SetPosition(); }
};

}  // namespace brix

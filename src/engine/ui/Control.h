#pragma once

#include "engine/math/Color.h"
#include "engine/ui/Widget.h"

namespace brix {

/// What buttons, toggles, sliders and input fields share: they can be switched off, and they show a press. Both only
/// change how the object and its children are drawn, so they never disturb a tween or a layout.
class Control : public Widget {
public:
    bool interactable = true;
    /// While it is not interactable, it is drawn without colour and then tinted with this. White leaves it as it is.
    Color disabledTint{0.68F, 0.75F, 0.92F, 1};
    float pressedScale = 0.94F;

    /// False too under a CanvasGroup that is not interactable.
    bool IsInteractable() const;
    bool ShownGrey() const { return !interactable && disabledTint != Color::White(); }
    Color ShownTint() const;
    float ShownScale() const;

protected:
    void ShowPressed(bool value);
    void OnDisable() override;

private:
    /// From 0 at rest to 1 when held down.
    float PressDepth() const;

    bool pressed = false;
    double releasedAt = -1;
};

}  // namespace brix

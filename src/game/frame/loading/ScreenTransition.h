#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace brix {

class CanvasGroup;

/// A full-screen fade, behind which one screen can be swapped for another. It needs a CanvasGroup on its object.
class ScreenTransition : public Component {
public:
    using ActivateDelegate = Action<bool>;
    using DeactivateDelegate = Action<bool>;

    static inline Ref<ScreenTransition> instance;

    void Init();
    void ResetPanel() { SetPanel(false, 0); }
    void ShowPanel() { SetPanel(true, 1); }
    void StartScreenTransition();
    void ReverseScreenTransition();
    void SwapScreens(bool isAnimationNeeded, ActivateDelegate activateDelegate, bool activate1,
                     DeactivateDelegate deactivateDelegate, bool activate2);

private:
    void SetPanel(bool shown, float opacity);
    Routine SwapBehindFade(Action<> swap);

    Ref<CanvasGroup> screenTransitionPanel;
    Tween fadeOutTween;
};

}  // namespace brix

/*
 * Fades a full-screen panel in and out, and can run two callbacks while it covers the screen. Init
 * must come first, because the fades work on the CanvasGroup that it fetches. SetPanel kills the
 * running fade before it sets the opacity, so an old fade cannot overwrite the new value.
 */
#include "game/frame/loading/ScreenTransition.h"

#include "engine/async/Waits.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "game/frame/state/HalvaneConfig.h"

namespace brix {

void ScreenTransition::Init() {
    instance = this;
    gameObject->SetActive(false);
    screenTransitionPanel = gameObject->Get<CanvasGroup>();
}

void ScreenTransition::SetPanel(bool shown, float opacity) {
    Tweens::Kill(*screenTransitionPanel);
    gameObject->SetActive(shown);
    screenTransitionPanel->alpha = opacity;
}

void ScreenTransition::StartScreenTransition() {
    constexpr float kStartOpacity = 0.5F;
    SetPanel(true, kStartOpacity);
    Tweens::Fade(*screenTransitionPanel, 1, HalvaneConfig::MENU_SCREEN_FADE_IN_DURATION);
}

void ScreenTransition::ReverseScreenTransition() {
    // A repeated call during a fade-out would jump back to full opacity and start over, so it is
    // ignored.
    if (fadeOutTween.IsPlaying()) return;
    ShowPanel();
    fadeOutTween = Tweens::Fade(*screenTransitionPanel, 0, HalvaneConfig::MENU_SCREEN_FADE_OUT_DURATION);
}

void ScreenTransition::SwapScreens(bool isAnimationNeeded, ActivateDelegate activateDelegate, bool activate1,
                                   DeactivateDelegate deactivateDelegate, bool activate2) {
    const Action<> swap = Unowned([activateDelegate = std::move(activateDelegate), activate1,
                                   deactivateDelegate = std::move(deactivateDelegate), activate2] {
        activateDelegate(activate1);
        deactivateDelegate(activate2);
    });
    if (!isAnimationNeeded) return swap();
    StartScreenTransition();
    StartRoutine(SwapBehindFade(swap));
}

Routine ScreenTransition::SwapBehindFade(Action<> swap) {
    // Waits as long as the fade-in lasts, so that the swap happens behind an opaque panel.
    co_await Seconds(HalvaneConfig::MENU_SCREEN_FADE_IN_DURATION);
    swap();
    ReverseScreenTransition();
}

}  // namespace brix

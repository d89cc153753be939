/*
 * Fills a bar the player can't drag, starting 3 seconds after the component is enabled and ending
 * 1.8 seconds later, when the tutorial loads.
 */
#include "game/meta/career/TimerSliderSaga.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiTweens.h"
#include "game/meta/career/LevelDetailsPopup.h"

namespace brix {
namespace {

constexpr float kReadingSeconds = 3;
constexpr float kFillSeconds = 1.8F;

}  // namespace

void TimerSliderSaga::OnEnable() {
    slider->interactable = false;
    slider->SetValue(0);
    fill = Tweens::SliderValue(*slider, 1, kFillSeconds)
               .SetDelay(kReadingSeconds)
               .OnComplete({this, &TimerSliderSaga::OnFilled});
}

void TimerSliderSaga::OnFilled() {
    // The popup may have been closed while the bar was filling, and then the player stays here.
    if (!varekPopup->IsActiveInHierarchy()) return;
    LoadBowlingTutorial();
    varekPopup->SetActive(false);
}

}  // namespace brix

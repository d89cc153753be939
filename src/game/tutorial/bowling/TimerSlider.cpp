/*
 * Fills the slider from 0 to 1 in 1.8 seconds after a wait of 4, so the instruction event comes
 * about 5.8 seconds after OnStart.
 */
#include "game/tutorial/bowling/TimerSlider.h"

#include "engine/ui/Slider.h"
#include "engine/ui/UiTweens.h"
#include "game/frame/events/HalvEventHandler.h"

namespace brix {

void TimerSlider::OnStart() {
    constexpr float kWaitSeconds = 4;
    constexpr float kFillSeconds = 1.8F;
    const Ref<Slider> slider = gameObject->Get<Slider>();
    // The player must not drag the handle while the tween moves it.
    slider->interactable = false;
    slider->SetValue(0);
    mySequence = Tweens::SliderValue(*slider, 1, kFillSeconds)
                     .SetDelay(kWaitSeconds)
                     .OnComplete({this, [] { HalvEventHandler::TriggerEvent(EventID::TUTORIAL_SHOW_INSTRUCTIONS); }});
}

}  // namespace brix

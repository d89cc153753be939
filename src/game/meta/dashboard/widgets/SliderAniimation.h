#pragma once

#include "engine/ui/Slider.h"
#include "engine/ui/UiTweens.h"

namespace brix {

/// Fills a slider whenever it is enabled.
class SliderAniimation : public Component {
public:
    Ref<Slider> slider;
    float endValue = 1;
    float duration = 1;

private:
    void OnEnable() override { Tweens::SliderValue(*slider, endValue, duration); }
};

}  // namespace brix

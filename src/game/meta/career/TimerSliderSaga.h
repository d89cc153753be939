#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace brix {

class Slider;

/// Takes a player who leaves the coach's popup alone into the bowling tutorial, once its bar has filled.
class TimerSliderSaga : public Component {
public:
    Ref<Slider> slider;
    Ref<GameObject> varekPopup;

private:
    void OnEnable() override;
    void OnDisable() override { fill.Kill(); }

    void OnFilled();

    Tween fill;
};

}  // namespace brix

#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace brix {

/// Sits on a slider, fills it after a while and then calls the next instruction, unless it has been hidden meanwhile.
class TimerSlider final : public Component {
    void OnStart() override;
    void OnDisable() override { mySequence.Kill(); }

    Tween mySequence;
};

}  // namespace brix

#pragma once

#include "engine/scene/Component.h"

namespace brix {

class Text;

/// Counts down from ten each time it is shown, and raises `EVENT_TIMEOVER` at zero.
class CountdownTImer final : public Component {
public:
    static constexpr int kSeconds = 10;

    Ref<Text> timerText;

private:
    void OnEnable() override { countdown = StartRoutine(CountDown()); }
    void OnDisable() override { countdown.Stop(); }
    Routine CountDown();

    RoutineHandle countdown;
};

}  // namespace brix

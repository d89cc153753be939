#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace brix {

class Text;

/// Counts two days down, by the device's clock, from the first time that it was ever shown.
class CountdownToSeason : public Component {
public:
    Ref<Text> minuteTimer;
    int hourCount = 48;

    void CloseButton();
    /// Whether the countdown has passed zero, which the text then announces.
    bool TimerReady();

private:
    void OnEnable() override;
    void OnUpdate() override;

    std::int64_t MillisecondsLeft() const;

    /// The start, in ticks of 100 ns.
    std::int64_t lastTimerState = 0;
};

}  // namespace brix

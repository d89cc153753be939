#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Component.h"

namespace brix {

class Text;

/// Counts down the time that is left for the daily or the weekly quests, as "2D:5H:30M".
class CountdownQuest final : public Component {
public:
    Ref<Text> timerText;
    // A part that is switched off is left empty; its colon stays.
    bool inDays = true;
    bool inHour = true;
    bool inMinutes = true;

    void StartTimer(std::int64_t secondsLeft, std::string newContext = "", char before = ' ', char after = ' ');

private:
    void OnDisable() override { ticking.Stop(); }
    Routine Tick();
    void Show();

    std::int64_t timeLeft = 0;
    std::string context;
    char startWith = ' ';
    char endsWith = ' ';
    RoutineHandle ticking;
};

}  // namespace brix

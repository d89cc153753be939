#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace brix {

class Text;

/// Counts a time down in a text, such as "Ends In 2D:5H:7M". It stops at zero and when it is hidden.
class Countdown : public Component {
public:
    Ref<Text> timerText;
    bool inDays = true;
    bool inHour = true;
    bool inMinutes = true;
    bool inSecond = false;

    /// Writes `context`, `startWith`, `prefix`, the time in yellow, then `endsWith`. The first second is taken off at
    /// once.
    void StartTimer(double secondsLeft, std::string context, std::string prefix, char startWith = ' ',
                    char endsWith = ' ');

private:
    void OnDisable() override { ticker.Stop(); }

    void Tick();
    std::string TimeParts() const;

    double timeLeft = 0;
    std::string before;
    char after = ' ';
    RoutineHandle ticker;
};

}  // namespace brix

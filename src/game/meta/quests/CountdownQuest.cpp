#include "game/meta/quests/CountdownQuest.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/async/Waits.h"
#include "engine/ui/Text.h"

namespace brix {

void CountdownQuest::StartTimer(std::int64_t secondsLeft, std::string newContext, char before, char after) {
    if (!timerText) return;
    timeLeft = std::max<std::int64_t>(secondsLeft, 0);
    context = std::move(newContext);
    startWith = before;
    endsWith = after;
    Show();
    ticking.Stop();
    ticking = StartRoutine(Tick());
}

Routine CountdownQuest::Tick() {
    while (timeLeft > 0) {
        co_await Seconds(1);
        if (--timeLeft > 0) Show();
    }
}

void CountdownQuest::Show() {
    constexpr int kMinute = 60;
    constexpr int kHour = 60 * kMinute;
    constexpr int kDay = 24 * kHour;
    const auto part = [](bool shown, std::int64_t amount, char unit) {
        return shown ? fmt::format("{}{}", amount, unit) : std::string();
    };
    timerText->text = fmt::format("{}{}{}:{}:{}{}", context, startWith, part(inDays, timeLeft / kDay, 'D'),
                                  part(inHour, timeLeft % kDay / kHour, 'H'),
                                  part(inMinutes, timeLeft % kHour / kMinute, 'M'), endsWith);
}

}  // namespace brix

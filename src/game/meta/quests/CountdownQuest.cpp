/*
 * Keeps a count of the seconds left and writes it to the label, redrawing from a routine that
 * wakes once a second.
 */
#include "game/meta/quests/CountdownQuest.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/async/Waits.h"
#include "engine/ui/Text.h"
#include "game/meta/leagues/TimeSpan.h"

namespace brix {

void CountdownQuest::StartTimer(std::int64_t secondsLeft, std::string newContext, char before, char after) {
    // Without a label nothing is stored or started, so Show can use it unchecked.
    if (!timerText) return;
    // An end that has already passed gives a negative number; it becomes 0, which Tick leaves at
    // once.
    timeLeft = std::max<std::int64_t>(secondsLeft, 0);
    context = std::move(newContext);
    startWith = before;
    endsWith = after;
    Show();
    // Two running routines would both lower timeLeft, and the clock would go twice as fast.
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
    const TimeSpan left(timeLeft);
    const auto part = [](bool shown, std::int64_t amount, char unit) {
        return shown ? fmt::format("{}{}", amount, unit) : std::string();
    };
    timerText->text = fmt::format("{}{}{}:{}:{}{}", context, startWith, part(inDays, left.days, 'D'),
                                  part(inHour, left.hours, 'H'), part(inMinutes, left.minutes, 'M'), endsWith);
}

}  // namespace brix

/*
 * Runs a one-second ticker that takes a second off and rewrites the text around the remaining
 * time. Starting again replaces the running ticker, so two never count at once.
 */
#include "game/meta/leagues/Countdown.h"

#include <fmt/core.h>

#include "engine/async/Waits.h"
#include "engine/ui/Text.h"
#include "game/meta/leagues/TimeSpan.h"

namespace brix {
namespace {

constexpr double kOneSecond = 1;

}  // namespace

void Countdown::StartTimer(double secondsLeft, std::string context, std::string prefix, char startWith, char endsWith) {
    if (!timerText) return;
    timeLeft = secondsLeft;
    before = std::move(context) + startWith + std::move(prefix);
    after = endsWith;
    ticker.Stop();
    if (timeLeft <= 0) return;
    ticker = CallEvery(kOneSecond, kOneSecond, {this, &Countdown::Tick});
    // Writes the first text now instead of a second later, so 60 seconds appear as 59.
    Tick();
}

void Countdown::Tick() {
    timeLeft -= kOneSecond;
    if (timeLeft <= 0) {
        ticker.Stop();
        return;
    }
    timerText->text = fmt::format("{}<color=#FFDA19>{}</color>{}", before, TimeParts(), after);
}

std::string Countdown::TimeParts() const {
    const TimeSpan left(static_cast<std::int64_t>(timeLeft));
    std::string parts;
    // Each part after the days brings its own colon: 183,900 seconds give "2D:3H:5M" while the
    // seconds are switched off.
    if (inDays) parts += fmt::format("{}D", left.days);
    if (inHour) parts += fmt::format(":{}H", left.hours);
    if (inMinutes) parts += fmt::format(":{}M", left.minutes);
    if (inSecond) parts += fmt::format(":{}S", left.seconds);
    return parts;
}

}  // namespace brix

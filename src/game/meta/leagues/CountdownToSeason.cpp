/*
 * Saves the moment of the first showing in the preferences and on each update writes what is left
 * of hourCount hours since then. Because the start is stored, closing the screen or the game does
 * not restart the countdown.
 */
#include "game/meta/leagues/CountdownToSeason.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/device/Preferences.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/frame/util/StringExtensions.h"
#include "game/meta/leagues/TimeSpan.h"

namespace brix {
namespace {

constexpr char kStartKey[] = "countDownTimer";
constexpr std::int64_t kMillisecondsPerSecond = 1'000;
constexpr std::int64_t kMillisecondsPerHour = 3'600'000;
constexpr std::int64_t kTicksPerMillisecond = 10'000;

std::int64_t NowInTicks() {
    // Cut to whole milliseconds before scaling: 1.5 seconds become 1,500 ms and then 15,000,000
    // ticks.
    return static_cast<std::int64_t>(Time::WallClock() * kMillisecondsPerSecond) * kTicksPerMillisecond;
}

}  // namespace

void CountdownToSeason::OnEnable() {
    if (!Preferences::HasKey(kStartKey)) Preferences::SetString(kStartKey, std::to_string(NowInTicks()));
    lastTimerState = std::max<std::int64_t>(StringExtensions::ToLong(Preferences::GetString(kStartKey)), 0);
}

void CountdownToSeason::OnUpdate() {
    if (TimerReady()) return;
    const TimeSpan left(MillisecondsLeft() / kMillisecondsPerSecond);
    minuteTimer->text = fmt::format("{}D{}H{:02}M", left.days, left.hours, left.minutes);
}

void CountdownToSeason::CloseButton() {
    gameObject->Destroy();
}

bool CountdownToSeason::TimerReady() {
    if (MillisecondsLeft() >= 0) return false;
    minuteTimer->text = "New Season !";
    return true;
}

std::int64_t CountdownToSeason::MillisecondsLeft() const {
    // With 48 hours the span is 172,800,000 ms. An hour after the start 169,200,000 are left,
    // shown as "1D23H00M". The result turns negative once the span is over.
    return kMillisecondsPerHour * hourCount - (NowInTicks() - lastTimerState) / kTicksPerMillisecond;
}

}  // namespace brix

/*
 * Turns the text timestamps of the cached season info into seconds left by the server clock, and
 * derives from them whether the season is over or paused. Nothing is stored, so each call reads
 * the cache and the clock anew.
 */
#include "game/meta/leagues/SeasonClock.h"

#include "game/backend/model/HalvServerDataCache.h"
#include "game/backend/session/MinimiseTimer.h"
#include "game/frame/util/StringExtensions.h"

namespace brix::SeasonClock {
namespace {

/// The last second of the year 9999. Anything later is no date, and would overflow the sums below.
constexpr std::int64_t kLatestTime = 253'402'300'799;

const SeasonInfo& Season() {
    return HalvServerDataCache::Insatnce->seasonInfo;
}

std::int64_t SecondsOf(std::string_view text) {
    const std::int64_t seconds = StringExtensions::ToLong(text);
    // Zero stands for no usable time, which the callers test for.
    return seconds > 0 && seconds <= kLatestTime ? seconds : 0;
}

}  // namespace

std::int64_t TimeLeftUntil(std::string_view endTime) {
    const std::int64_t end = SecondsOf(endTime);
    return end == 0 ? 0 : end - MinimiseTimer::instance->GetUtcTimeInSecond();
}

std::int64_t TimeLeftInWeek() {
    return TimeLeftUntil(Season().GetCurrentWeekEndTime(Season().currentWeek));
}

std::int64_t TimeLeftInSeason() {
    return TimeLeftUntil(Season().seasonEndtime);
}

std::int64_t TimeUntilNextSeason() {
    // Without a season end, the cool-down alone would pass for the time left.
    if (SecondsOf(Season().seasonEndtime) == 0) return 0;
    // A season that ended 50 seconds ago with a cool-down of 200 leaves 150.
    return TimeLeftInSeason() + SecondsOf(Season().seasonCoolDownTime);
}

bool GetIsCoolTime() {
    return Season().isSeasonCooldownTimeEnabled && Season().isWeekCooldownTimeEnabled;
}

bool IsSeasonOver() {
    // An unknown end yields 0 and so does not count as over.
    return TimeLeftInSeason() < 0;
}

bool IsSeasonPaused() {
    return GetIsCoolTime() || IsSeasonOver();
}

}  // namespace brix::SeasonClock

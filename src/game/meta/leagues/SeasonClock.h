#pragma once

#include <cstdint>
#include <string_view>

/// The season's calendar read against the server clock. Times left are in seconds, and negative once they have passed.
namespace brix::SeasonClock {

/// `endTime` is Unix seconds as text. No time is left until an end that is missing or no number.
std::int64_t TimeLeftUntil(std::string_view endTime);

std::int64_t TimeLeftInWeek();
std::int64_t TimeLeftInSeason();
/// The rest of this season and the cool-down after it.
std::int64_t TimeUntilNextSeason();

bool GetIsCoolTime();
bool IsSeasonOver();
/// Between two seasons, when there are no boards to show.
bool IsSeasonPaused();

}  // namespace brix::SeasonClock

#pragma once

#include <algorithm>
#include <cstdint>

namespace brix::server {

/// Where a moment lies among the days, weeks and seasons, which all count from 0 at the server's first day (UTC).
struct Calendar {
    static constexpr std::int64_t kDay = 24 * 60 * 60;
    static constexpr int kDaysInWeek = 7;
    static constexpr std::int64_t kWeek = kDaysInWeek * kDay;
    static constexpr int kWeeksInSeason = 4;

    std::int64_t firstDay = 0;  ///< Unix seconds, like every time here
    std::int64_t now = 0;

    int Day() const { return static_cast<int>(std::max<std::int64_t>(now - firstDay, 0) / kDay); }
    int Week() const { return Day() / kDaysInWeek; }
    int Season() const { return Week() / kWeeksInSeason; }
    int WeekOfSeason() const { return Week() % kWeeksInSeason; }

    std::int64_t DayStart() const { return firstDay + Day() * kDay; }
    std::int64_t WeekStart() const { return firstDay + Week() * kWeek; }
    std::int64_t SeasonStart() const { return WeekStart() - WeekOfSeason() * kWeek; }
};

}  // namespace brix::server

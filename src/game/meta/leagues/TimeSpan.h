#pragma once

#include <cstdint>

namespace brix {

/// A length of time as a countdown shows it.
struct TimeSpan {
    explicit constexpr TimeSpan(std::int64_t total)
        : days(total / 86'400), hours(total / 3'600 % 24), minutes(total / 60 % 60), seconds(total % 60) {}

    std::int64_t days;
    std::int64_t hours;
    std::int64_t minutes;
    std::int64_t seconds;
};

}  // namespace brix

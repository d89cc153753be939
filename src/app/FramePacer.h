#pragma once

#include <chrono>

namespace brix {

/// Keeps a loop to a steady rate by the machine's clock.
class FramePacer {
public:
    /// After a stall, frames run without a pause until they have made up at most `mostDebt` seconds.
    explicit FramePacer(double mostDebt) : mostDebt(mostDebt) {}

    /// Sleeps until a frame of `period` seconds has ended, and returns the seconds since the last call.
    double WaitForFrame(double period);

private:
    using Duration = std::chrono::duration<double>;
    using Moment = std::chrono::time_point<std::chrono::steady_clock, Duration>;

    Duration mostDebt;
    Moment last = std::chrono::steady_clock::now();
    Moment due = last;
};

}  // namespace brix

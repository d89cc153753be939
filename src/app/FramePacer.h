#pragma once

#include <chrono>
#include <functional>

namespace brix {

/// Keeps a loop to a steady rate by the machine's clock.
class FramePacer {
public:
    using Duration = std::chrono::duration<double>;
    using Moment = std::chrono::time_point<std::chrono::steady_clock, Duration>;

    /// The machine's clock by default; a test drives one of its own.
    struct Clock {
        std::function<Moment()> now;
        std::function<void(Moment)> sleepUntil;
    };

    /// After a stall, frames run without a pause until they have made up at most `mostDebt` seconds.
    explicit FramePacer(double mostDebt);
    FramePacer(double mostDebt, Clock clock);

    /// Waits until a frame of `period` seconds has ended, and returns the seconds since the last call. While it waits,
    /// it calls `listen` about every millisecond, from the start of the wait until a millisecond before its end.
    double WaitForFrame(double period, const std::function<void()>& listen = {});

private:
    Clock clock;
    Duration mostDebt;
    Moment last;
    Moment due;
};

}  // namespace brix

/*
 * Spaces frames evenly by sleeping until each one is due, and returns the time that really passed
 * since the previous frame.
 */
#include "app/FramePacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace brix {
namespace {

constexpr FramePacer::Duration kListenInterval{0.001};

FramePacer::Clock MachineClock() {
    return {.now = [] { return FramePacer::Moment(std::chrono::steady_clock::now()); },
            .sleepUntil = [](FramePacer::Moment moment) { std::this_thread::sleep_until(moment); }};
}

}  // namespace

FramePacer::FramePacer(double mostDebt) : FramePacer(mostDebt, MachineClock()) {}

FramePacer::FramePacer(double mostDebt, Clock clock)
    : clock(std::move(clock)), mostDebt(mostDebt), last(this->clock.now()), due(last) {}

double FramePacer::WaitForFrame(double period, const std::function<void()>& listen) {
    // Counts from the last due time, so small delays are made up, but only up to `mostDebt`. With
    // a period of 0.02 and a debt of 0.05, a call 0.2 late returns at once.
    due = std::max<Moment>(due + Duration(period), clock.now() - mostDebt);
    for (Moment now = clock.now(); now < due; now = clock.now()) {
        if (listen) listen();
        // With a listener it sleeps in short steps, to call it again before the frame is due.
        clock.sleepUntil(listen ? std::min(due, now + kListenInterval) : due);
    }
    const Moment now = clock.now();
    return (now - std::exchange(last, now)).count();
}

}  // namespace brix

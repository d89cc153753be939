#include "app/FramePacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace brix {

double FramePacer::WaitForFrame(double period) {
    due = std::max<Moment>(due + Duration(period), std::chrono::steady_clock::now() - mostDebt);
    std::this_thread::sleep_until(due);
    const Moment now = std::chrono::steady_clock::now();
    return (now - std::exchange(last, now)).count();
}

}  // namespace brix

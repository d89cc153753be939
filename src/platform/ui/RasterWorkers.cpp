/*
 * Runs the threads that draw raster jobs band by band. A job stays in its queue while bands are
 * left, so several threads can share it, and each thread chooses afresh after every band.
 */
#include "platform/ui/RasterWorkers.h"

#include <algorithm>

#include "platform/ui/RasterJob.h"

namespace brix::platform {
namespace {

constexpr unsigned kMostCores = 8;

}  // namespace

RasterWorkers::RasterWorkers() {
    // The thread that waits for a picture draws too.
    const unsigned count = std::clamp(std::thread::hardware_concurrency(), 2U, kMostCores) - 1;
    // Between one and seven threads, of which the first alone also takes work from `ahead`.
    for (unsigned i = 0; i < count; ++i) {
        threads.emplace_back([this, i](const std::stop_token& stop) { Work(stop, i == 0); });
    }
}

void RasterWorkers::Add(const std::shared_ptr<RasterJob>& job, Need need) {
    const std::lock_guard lock(mutex);
    switch (need) {
        case Need::Now: pressing.push_back(job); break;
        case Need::Soon: ahead.push_front(job); break;
        case Need::Someday: ahead.push_back(job); break;
    }
    // Waking just one thread could pick one that does not work ahead.
    jobAdded.notify_all();
}

void RasterWorkers::Work(const std::stop_token& stop, bool worksAhead) {
    const auto hasWork = [&] { return !pressing.empty() || (worksAhead && !ahead.empty()); };
    std::unique_lock lock(mutex);
    while (jobAdded.wait(lock, stop, hasWork) && !stop.stop_requested()) {
        Queue& queue = pressing.empty() ? ahead : pressing;
        const std::shared_ptr<RasterJob> job = queue.front().lock();
        lock.unlock();
        const bool hasDrawn = job && job->DrawBand();
        lock.lock();
        // The queue may have changed while unlocked, so the job is searched for. If its owner let
        // it go, `job` is null and all lapsed entries leave.
        if (!hasDrawn) std::erase_if(queue, [&job](const auto& other) { return other.lock() == job; });
    }
}

}  // namespace brix::platform

#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace brix::platform {

class RasterJob;

/// When a picture will be drawn, the most pressing first.
enum class Need { Now, Soon, Someday };

/// The threads that rasterise pictures. All of them help with what a frame is waiting for; only one works ahead, which
/// leaves the other cores to the game.
class RasterWorkers {
public:
    RasterWorkers();

    /// A job may be added again when it becomes more pressing. One that its owner has let go is dropped.
    void Add(const std::shared_ptr<RasterJob>& job, Need need);

private:
    using Queue = std::deque<std::weak_ptr<RasterJob>>;

    void Work(const std::stop_token& stop, bool worksAhead);

    std::mutex mutex;
    std::condition_variable_any jobAdded;
    Queue pressing;
    Queue ahead;
    std::vector<std::jthread> threads;
};

}  // namespace brix::platform

#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/async/Waits.h"

namespace brix {

/// Keeps the suspended routines and tasks and resumes them when their waits end. Private to the engine.
class Scheduler {
public:
    /// Readies a routine without running it, so that its handle can be stored first.
    static std::shared_ptr<detail::Fiber> Adopt(Routine routine, const Object& owner);
    static void Start(const std::shared_ptr<detail::Fiber>& fiber);

    void Suspend(detail::Fiber& fiber, std::coroutine_handle<> resumePoint, Wait& wait);
    void SuspendUntilEnd(detail::Fiber& fiber, std::coroutine_handle<> resumePoint, RoutineHandle awaited);

    void ResumeDue() { ResumeFrom(waiters); }
    void ResumeAfterPhysicsStep() { ResumeFrom(physicsWaiters); }
    void ResumeAtEndOfFrame() { ResumeFrom(endOfFrameWaiters); }
    void Clear() { *this = {}; }

private:
    struct Waiter {
        std::shared_ptr<detail::Fiber> fiber;
        std::coroutine_handle<> resumePoint;
        /// Lies in the suspended coroutine's frame. Null while waiting for `awaited`.
        Wait* wait = nullptr;
        RoutineHandle awaited;
        std::int64_t frame = 0;
        double deadline = 0;
    };

    static bool IsDue(const Waiter& waiter);
    static void ResumeFrom(std::vector<Waiter>& list);

    std::vector<Waiter> waiters;
    std::vector<Waiter> physicsWaiters;
    std::vector<Waiter> endOfFrameWaiters;
};

}  // namespace brix

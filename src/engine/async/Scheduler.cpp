/*
 * Runs chains of coroutines, with a fiber holding the root frame of each. When a chain waits, its
 * innermost coroutine is parked in one of three lists, by kind of wait; ResumeFrom goes through a
 * list, resumes what is due and drops what has ended. The waiter shares ownership of the fiber, so
 * dropping it can destroy the chain. Stopping just sets a flag, which ResumeFrom acts on.
 */
#include "engine/async/Scheduler.h"

#include "engine/core/Diagnostics.h"
#include "engine/core/EngineState.h"
#include "engine/core/Time.h"

namespace brix {

/// Owned by the waiter that will resume it, and while it runs by whoever resumed it.
struct detail::Fiber : std::enable_shared_from_this<Fiber> {
    // The root frame holds the routines it awaits, so destroying it destroys their frames too. The
    // chain must be suspended by then.
    ~Fiber() { root.destroy(); }

    /// Keeps the owner's memory if that can be shared; otherwise the fiber must end with its owner.
    void TieTo(const Object& owner) {
        // Null for an object that no shared_ptr owns; the fiber then watches its id instead.
        pinnedOwner = owner.weak_from_this().lock();
        if (!pinnedOwner) mortalOwner = owner.Id();
    }
    bool IsOver() const { return hasEnded || (mortalOwner != ObjectId{} && !mortalOwner.IsAlive()); }

    std::coroutine_handle<> root;
    std::shared_ptr<const Object> pinnedOwner;
    ObjectId mortalOwner;
    /// A task starts by itself, so until its first wait nobody else holds it.
    std::shared_ptr<Fiber> self;
    bool hasEnded = false;
};

namespace {

/// Sums of frame times fall a hair short of the round numbers that waits ask for.
constexpr double kClockSlack = 1e-6;

Task Repeat(double firstDelay, double period, Action<> action) {
    // Steps from the planned time, so delays do not add up: with a period of 1, a call due at 1
    // that runs at 1.02 is followed by a wait of 0.98.
    for (double next = Time::Now() + firstDelay; action; next += period) {
        co_await Seconds(next - Time::Now());
        Guarded("repeating call", action);
    }
}

Task Delay(double seconds, Action<> action) {
    co_await Seconds(seconds);
    action();
}

}  // namespace

bool RoutineHandle::IsRunning() const {
    const auto running = fiber.lock();
    return running && !running->IsOver();
}

void RoutineHandle::Stop() {
    if (const auto running = fiber.lock()) running->hasEnded = true;
}

std::coroutine_handle<> Routine::promise_type::ReturnToCaller::await_suspend(
    std::coroutine_handle<promise_type> self) noexcept {
    // Hands control straight to the awaiting routine; without one this is the root, and the fiber
    // ends.
    if (self.promise().caller) return self.promise().caller;
    self.promise().fiber->hasEnded = true;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    // A caller gets the exception rethrown at its co_await; a root has nobody to pass it to.
    if (caller) {
        failure = std::current_exception();
    } else {
        Diagnostics::ReportCurrentException("routine");
    }
}

void Routine::await_resume() const {
    if (frame.promise().failure) std::rethrow_exception(frame.promise().failure);
}

Task Task::promise_type::get_return_object() {
    const auto made = std::make_shared<detail::Fiber>();
    made->root = std::coroutine_handle<promise_type>::from_promise(*this);
    // Handles are weak, so without this the fiber would be destroyed on return, before the body
    // has run.
    made->self = made;
    if (owner) made->TieTo(*owner);
    fiber = made.get();
    return Task(RoutineHandle(made));
}

void Task::promise_type::Finish::await_suspend(std::coroutine_handle<promise_type> self) noexcept {
    detail::Fiber& fiber = *self.promise().fiber;
    fiber.hasEnded = true;
    // If the task did not wait, this is the last hold, and the frame is destroyed as it goes out
    // of scope. Neither fiber nor frame may be touched afterwards.
    const auto lastHold = std::move(fiber.self);
}

void Task::promise_type::unhandled_exception() {
    Diagnostics::ReportCurrentException("task");
}

void Task::ResumeAtEnd(detail::Fiber& fiber, std::coroutine_handle<> waiter) const {
    EngineState<Scheduler>().SuspendUntilEnd(fiber, waiter, handle);
}

void Wait::Begin(detail::Fiber& fiber, std::coroutine_handle<> waiter) {
    EngineState<Scheduler>().Suspend(fiber, waiter, *this);
}

RoutineHandle CallAfter(double seconds, Action<> action) {
    return Delay(seconds, std::move(action)).Handle();
}

RoutineHandle CallEvery(double firstDelay, double period, Action<> action) {
    return Repeat(firstDelay, period, std::move(action)).Handle();
}

std::shared_ptr<detail::Fiber> Scheduler::Adopt(Routine routine, const Object& owner) {
    auto fiber = std::make_shared<detail::Fiber>();
    routine.frame.promise().fiber = fiber.get();
    // Taken from the routine, whose destructor would otherwise destroy the frame.
    fiber->root = std::exchange(routine.frame, {});
    fiber->TieTo(owner);
    return fiber;
}

void Scheduler::Start(const std::shared_ptr<detail::Fiber>& fiber) {
    fiber->root.resume();
}

void Scheduler::Suspend(detail::Fiber& fiber, std::coroutine_handle<> resumePoint, Wait& wait) {
    auto& list = wait.kind == Wait::Kind::EndOfFrame    ? endOfFrameWaiters
                 : wait.kind == Wait::Kind::PhysicsStep ? physicsWaiters
                                                        : waiters;
    const double now = wait.kind == Wait::Kind::GameTime ? Time::Now() : Time::RealNow();
    list.push_back({fiber.shared_from_this(), resumePoint, &wait, {}, Time::FrameCount(), now + wait.seconds});
    // Comes after the waiter has its share, or a task's first wait would destroy it.
    fiber.self.reset();
}

void Scheduler::SuspendUntilEnd(detail::Fiber& fiber, std::coroutine_handle<> resumePoint, RoutineHandle awaited) {
    waiters.push_back({fiber.shared_from_this(), resumePoint, nullptr, std::move(awaited)});
    fiber.self.reset();
}

bool Scheduler::IsDue(const Waiter& waiter) {
    if (!waiter.wait) return !waiter.awaited.IsRunning();
    // A wait of zero seconds, or a condition already true, still lasts until a later frame.
    const bool isLaterFrame = Time::FrameCount() > waiter.frame;
    switch (waiter.wait->kind) {
        case Wait::Kind::GameTime: return isLaterFrame && Time::Now() + kClockSlack >= waiter.deadline;
        case Wait::Kind::RealTime: return isLaterFrame && Time::RealNow() + kClockSlack >= waiter.deadline;
        case Wait::Kind::Condition: return isLaterFrame && waiter.wait->condition(*waiter.wait);
        case Wait::Kind::EndOfFrame:
        case Wait::Kind::PhysicsStep: break;
    }
    return true;
}

void Scheduler::ResumeFrom(std::vector<Waiter>& list) {
    // By index, because resuming appends to the list.
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {  // NOLINT(modernize-loop-convert)
        detail::Fiber& fiber = *list[i].fiber;
        bool isDue = false;
        try {
            // IsOver comes first, so that no condition is evaluated for a fiber that has ended.
            isDue = !fiber.IsOver() && IsDue(list[i]);
        } catch (...) {
            Diagnostics::ReportCurrentException("wait condition");
            fiber.hasEnded = true;
        }
        if (!isDue) continue;
        // Moved out because resuming may reallocate the list. This local keeps the fiber alive
        // while it runs, and the emptied entry is erased below.
        const Waiter waiter = std::move(list[i]);
        waiter.resumePoint.resume();
    }
    std::erase_if(list, [](const Waiter& waiter) { return !waiter.fiber || waiter.fiber->IsOver(); });
}

}  // namespace brix

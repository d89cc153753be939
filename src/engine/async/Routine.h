#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Object.h"

namespace brix {

namespace detail {

/// One chain of suspended coroutines, as the scheduler sees it.
struct Fiber;

struct PromiseBase {
    Fiber* fiber = nullptr;
};

template <class First = void, class... Rest>
inline constexpr bool kTakesValuesOnly = !(std::is_reference_v<Rest> || ...);  // NOLINT(misc-redundant-expression)

}  // namespace detail

/// A running Routine, Task or delayed call. Dropping the handle does not stop it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::Fiber> fiber) : fiber(std::move(fiber)) {}

    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    /// Harmless when it has ended. One that stops itself runs on to its next wait.
    void Stop();

private:
    std::weak_ptr<detail::Fiber> fiber;
};

/// A coroutine that belongs to a component: see Component::StartRoutine, and Waits.h for what it can wait for.
/// `co_await Other()` runs another routine as a step of this one. Take parameters by value, and never make a lambda a
/// coroutine: both would be gone after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type : detail::PromiseBase {
        struct ReturnToCaller {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept;
            void await_resume() noexcept {}
        };

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        std::coroutine_handle<> caller;
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    ~Routine() {
        if (frame) frame.destroy();
    }

    bool await_ready() const noexcept { return false; }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller) noexcept {
        frame.promise().fiber = caller.promise().fiber;
        frame.promise().caller = caller;
        return frame;
    }
    void await_resume() const;

private:
    friend class Scheduler;
    explicit Routine(std::coroutine_handle<promise_type> frame) : frame(frame) {}

    std::coroutine_handle<promise_type> frame;
};

/// A coroutine that belongs to nobody: it runs at once up to its first wait and survives its starter. As a member
/// function of a component it keeps that component's memory, though not its life (see Object::IsAlive); as one of any
/// other Object it ends with that object. `co_await` on a task waits for its end.
class Task {
public:
    struct promise_type : detail::PromiseBase {
        struct Finish {
            bool await_ready() noexcept { return false; }
            void await_suspend(std::coroutine_handle<promise_type> self) noexcept;
            void await_resume() noexcept {}
        };

        promise_type() = default;
        template <class First, class... Rest>
        promise_type([[maybe_unused]] First& first, Rest&...) {
            // For a member function GCC deduces a reference type here.
            if constexpr (std::is_base_of_v<Object, std::remove_reference_t<First>>) owner = &first;
        }

        Task get_return_object();
        std::suspend_never initial_suspend() noexcept { return {}; }
        Finish final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        const Object* owner = nullptr;
    };

    Task() = default;
    RoutineHandle Handle() const { return handle; }

    bool await_ready() const { return !handle.IsRunning(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) const {
        ResumeAtEnd(*waiter.promise().fiber, waiter);
    }
    void await_resume() const noexcept {}

private:
    explicit Task(RoutineHandle handle) : handle(std::move(handle)) {}
    void ResumeAtEnd(detail::Fiber& fiber, std::coroutine_handle<> waiter) const;

    RoutineHandle handle;
};

}  // namespace brix

template <class... Parameters>
struct std::coroutine_traits<brix::Routine, Parameters...> {
    static_assert(brix::detail::kTakesValuesOnly<Parameters...>, "a reference parameter would dangle after a wait");
    using promise_type = brix::Routine::promise_type;
};

template <class... Parameters>
struct std::coroutine_traits<brix::Task, Parameters...> {
    static_assert(brix::detail::kTakesValuesOnly<Parameters...>, "a reference parameter would dangle after a wait");
    using promise_type = brix::Task::promise_type;
};

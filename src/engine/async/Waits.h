#pragma once

#include <coroutine>
#include <type_traits>

#include "engine/async/Routine.h"
#include "engine/core/Action.h"

namespace brix {

/// What a Routine or a Task waits for. Only EndOfFrame and PhysicsStep can end within the frame in which they began,
/// and waits that end together resume in the order in which they began.
class Wait {
public:
    enum class Kind { GameTime, RealTime, Condition, EndOfFrame, PhysicsStep };

    constexpr Wait(Kind kind, double seconds) : kind(kind), seconds(seconds) {}

    bool await_ready() const noexcept { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) {
        Begin(*waiter.promise().fiber, waiter);
    }
    void await_resume() const noexcept {}

protected:
    bool (*condition)(Wait&) = nullptr;

private:
    friend class Scheduler;
    void Begin(detail::Fiber& fiber, std::coroutine_handle<> waiter);

    Kind kind;
    double seconds;
};

/// Game time: it stands still at time scale 0.
constexpr Wait Seconds(double seconds) {
    return {Wait::Kind::GameTime, seconds};
}
constexpr Wait RealSeconds(double seconds) {
    return {Wait::Kind::RealTime, seconds};
}
constexpr Wait NextFrame() {
    return RealSeconds(0);
}
constexpr Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame, 0};
}
constexpr Wait PhysicsStep() {
    return {Wait::Kind::PhysicsStep, 0};
}

/// Tests its condition once a frame, and never at the moment of creation.
template <class F>
class WaitUntil : public Wait {
    // GCC 12 destroys temporaries of a co_await expression twice.
    static_assert(std::is_trivially_copyable_v<F>, "capture only this, Refs and numbers, or capture by reference");

public:
    explicit WaitUntil(F test) : Wait(Kind::Condition, 0), test(test) {
        condition = [](Wait& self) { return static_cast<bool>(static_cast<WaitUntil&>(self).test()); };
    }

private:
    F test;
};

/// Calls `action` after that much game time, whether or not its owner is hidden. The handle cancels it.
RoutineHandle CallAfter(double seconds, Action<> action);
/// The same, and then every `period` seconds until stopped or until the action's owner is gone.
RoutineHandle CallEvery(double firstDelay, double period, Action<> action);

}  // namespace brix

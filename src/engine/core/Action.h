#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Ref.h"

namespace brix {

template <class F>
struct UnownedFunction {
    F function;
};

/// Declares that a lambda captures only values and Refs, and so is safe to call at any later time.
template <class F>
UnownedFunction<F> Unowned(F function) {
    return {std::move(function)};
}

/// A stored callback that cannot outlive what it uses: a lambda with captures must name its owner, and is skipped once
/// the owner is destroyed.
///
///     Action<int> a{this, &Scoreboard::OnRuns};
///     Action<int> b{this, [this](int runs) { total += runs; }};
///     Action<int> c = Unowned([label](int runs) { if (label) label->Show(runs); });
///
/// The function may also take no arguments at all. Calling an empty action does nothing; copying never allocates.
template <class... Args>
class Action {
public:
    Action() = default;
    Action(std::nullptr_t) {}

    /// A plain function, or a lambda without captures.
    template <class F>
    requires(std::is_empty_v<F> || std::is_function_v<std::remove_pointer_t<F>>) &&
        (std::is_invocable_v<F&, Args...> || std::is_invocable_v<F&>)Action(F function) : callable(Wrap(function)) {}

    template <class F>
    Action(UnownedFunction<F> unowned) : callable(Wrap(std::move(unowned.function))) {}

    /// `function` is a lambda, or a member function of `owner`.
    template <class T, class F>
    Action(T* owner, F function) : owner(owner->Id()) {
        if constexpr (std::is_member_function_pointer_v<F>) {
            callable = Wrap(BoundMethod<T, F>{owner, function});
        } else {
            callable = Wrap(std::move(function));
        }
    }
    template <class T, class F>
    Action(Ref<T> owner, F function) : Action(&*owner, std::move(function)) {}

    /// Whether a call would run anything.
    explicit operator bool() const { return callable && (owner == ObjectId{} || owner.IsAlive()); }
    bool IsOwnedBy(const Object& object) const { return owner == object.Id(); }

    void operator()(Args... args) const {
        if (!*this) return;
        const auto running = callable;  // The call may reassign this very action.
        running->Call(std::forward<Args>(args)...);
    }

    /// Equal to its copies, and to an action made from the same function, or the same owner and member function.
    bool operator==(const Action& other) const {
        if (callable == other.callable) return true;
        return callable && other.callable && owner == other.owner && callable->Equals(*other.callable);
    }

private:
    struct Callable {
        virtual ~Callable() = default;
        virtual void Call(Args... args) = 0;
        virtual bool Equals(const Callable& other) const = 0;
    };

    template <class F>
    struct Holder final : Callable {
        explicit Holder(F function) : function(std::move(function)) {}

        void Call([[maybe_unused]] Args... args) override {
            if constexpr (std::is_invocable_v<F&, Args...>) {
                function(std::forward<Args>(args)...);
            } else {
                function();
            }
        }
        bool Equals([[maybe_unused]] const Callable& other) const override {
            if constexpr (std::is_pointer_v<F> || requires { &F::method; }) {
                const auto* same = dynamic_cast<const Holder*>(&other);
                return same && same->function == function;
            }
            return false;
        }

        F function;
    };

    template <class T, class Method>
    struct BoundMethod {
        template <class... Given>
        requires std::is_invocable_v<Method, T*, Given...>
        void operator()(Given&&... given) const { (target->*method)(std::forward<Given>(given)...); }
        bool operator==(const BoundMethod&) const = default;

        T* target;
        Method method;
    };

    // Not make_shared: one control block type for all holders keeps compile times down.
    template <class F>
    static std::shared_ptr<Callable> Wrap(F function) {
        return std::shared_ptr<Callable>(static_cast<Callable*>(new Holder<F>(std::move(function))));
    }

    ObjectId owner;
    std::shared_ptr<Callable> callable;
};

}  // namespace brix

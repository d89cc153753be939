#pragma once

#include <cstddef>
#include <type_traits>

#include "engine/core/Object.h"

namespace brix {

[[noreturn]] void ThrowAbsentReference(const char* where);

/// A weak reference to an Object. It reads as absent once the target is destroyed, and using an absent one throws.
/// Trivially copyable, and `T` may be incomplete wherever the reference is only stored.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    Ref(T* target) : target(target), id(target ? target->Id() : ObjectId{}) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(U& target) : Ref(static_cast<T*>(&target)) {}
    template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

    /// The target, or null when absent.
    T* Get() const { return id.IsAlive() ? target : nullptr; }
    explicit operator bool() const { return id.IsAlive(); }

    T* operator->() const {
        if (!id.IsAlive()) ThrowAbsentReference(__PRETTY_FUNCTION__);
        return target;
    }
    T& operator*() const { return *operator->(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    T* target = nullptr;
    ObjectId id;
};

}  // namespace brix

#pragma once

#include <cstdint>
#include <memory>

namespace brix {

/// Names one Object for as long as it lives, and none afterwards.
struct ObjectId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool IsAlive() const { return generation != 0 && generations[slot] == generation; }
    bool operator==(const ObjectId&) const = default;

private:
    friend class Object;
    static inline std::uint32_t* generations = nullptr;
};

/// Base of everything that a Ref can point to and that can own an Action, a Task or a Tween. Main thread only.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectId Id() const { return id; }
    /// False once destroyed. A Task that outlives its component can ask this after a wait.
    bool IsAlive() const { return id.IsAlive(); }

private:
    friend class Lifecycle;

    /// Makes every reference read as absent, though the memory may stay for a while.
    void Expire();

    ObjectId id;
};

}  // namespace brix

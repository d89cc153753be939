#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/core/Action.h"
#include "engine/core/Ref.h"

namespace brix {

class Collider;
class GameObject;
struct Collision;

/// A piece of behaviour on a GameObject. Override the hooks that you need; what a hook throws is reported, and the
/// frame goes on.
class Component : public Object {
public:
    /// The object that carries this component. It is set after the constructor, so set-up belongs in OnCreate.
    Ref<GameObject> gameObject;

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Enabled, on an object that is active in its hierarchy: between OnEnable and OnDisable.
    bool IsActiveAndEnabled() const { return running; }
    /// Removes the component at the end of the frame.
    void Destroy();

    /// Runs `routine` up to its first wait. It dies when the object is hidden or destroyed, and on a hidden object it
    /// does not start.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Runs `undo` once, right after the next OnDisable: for what OnEnable sets up, such as subscriptions.
    void AtNextDisable(Action<> undo) { undoAtDisable.push_back(std::move(undo)); }

private:
    friend class Lifecycle;

    /// Once, when the object is first active. In a new scene or copy, every OnCreate comes before any OnEnable.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void OnStart() {}
    virtual void OnPhysicsStep();
    virtual void OnUpdate();
    /// After tweens, animation and inverse kinematics.
    virtual void OnLateUpdate();
    virtual void OnDisable() {}
    /// Only for a component that was created.
    virtual void OnDestroy() {}

    virtual void OnTriggerEnter(Collider& /*other*/) {}
    /// On every physics step of an overlap, the first included.
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}

    /// A clip event of the Animator on the same object.
    virtual void OnAnimationEvent(std::string_view /*name*/) {}
    /// The moment to give the Animator on the same object its look-at and hand goals.
    virtual void OnAnimatorIK() {}

    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    std::vector<RoutineHandle> routines;
    std::vector<Action<>> undoAtDisable;
    bool enabled = true;
    bool created = false;
    bool running = false;
    bool started = false;
    std::uint8_t listedPhases = 0;
    std::uint8_t unusedPhases = 0;
};

}  // namespace brix

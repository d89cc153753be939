/*
 * Passes a component's state changes on to Lifecycle and keeps the handles of its routines, so
 * that they can be stopped together.
 */
#include "engine/scene/Component.h"

#include "engine/async/Scheduler.h"
#include "engine/core/EngineState.h"
#include "engine/scene/Lifecycle.h"

namespace brix {

void Component::SetEnabled(bool value) {
    if (std::exchange(enabled, value) != value && gameObject) EngineState<Lifecycle>().Refresh(*gameObject);
}

void Component::Destroy() {
    EngineState<Lifecycle>().Doom(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!gameObject || !gameObject->IsActiveInHierarchy()) return {};
    std::erase_if(routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    const auto fiber = Scheduler::Adopt(std::move(routine), *this);
    // Listed before the start, because the routine runs at once up to its first wait and may hide
    // its own object, which stops the listed routines.
    routines.emplace_back(fiber);
    Scheduler::Start(fiber);
    return RoutineHandle(fiber);
}

void Component::StopAllRoutines() {
    for (RoutineHandle& handle : routines) handle.Stop();
    routines.clear();
}

// Runs only where no override replaces it or an override calls it; Lifecycle leaves out phases
// marked as unused.
void Component::OnPhysicsStep() {
    Lifecycle::MarkUnused(*this, Lifecycle::Phase::PhysicsStep);
}
void Component::OnUpdate() {
    Lifecycle::MarkUnused(*this, Lifecycle::Phase::Update);
}
void Component::OnLateUpdate() {
    Lifecycle::MarkUnused(*this, Lifecycle::Phase::LateUpdate);
}

}  // namespace brix

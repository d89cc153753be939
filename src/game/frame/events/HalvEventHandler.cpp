/*
 * Keeps one signal per event and one for observers in a single Bus held as engine state, and
 * routes adding, removing and raising through it. Listen first checks that its component is
 * enabled, since the removal it schedules waits for the next disable.
 */
#include "game/frame/events/HalvEventHandler.h"

#include <array>
#include <stdexcept>

#include "engine/core/EngineState.h"
#include "engine/scene/GameObject.h"

namespace brix {
namespace {

struct Bus {
    std::array<Signal<const Payload&>, std::size(kEventIDNames)> eventTable;
    Signal<EventID, const Payload&> observers;
};

}  // namespace

void HalvEventHandler::AddListener(EventID eventType, Callback handler) {
    Handlers(eventType).Add(std::move(handler));
}

void HalvEventHandler::RemoveListener(EventID eventType, const Callback& handler) {
    Handlers(eventType).Remove(handler);
}

void HalvEventHandler::TriggerEvent(EventID eventType, const Payload& arg) {
    // An observer that throws keeps the event from its handlers.
    Observers()(eventType, arg);
    Handlers(eventType)(arg);
}

void HalvEventHandler::CleanUpTable() {
    // Empties the handlers of every event but leaves the observers subscribed.
    for (auto& handlers : EngineState<Bus>().eventTable) handlers.Clear();
}

Signal<const Payload&>& HalvEventHandler::Handlers(EventID eventType) {
    // An id beyond the table makes at() throw std::out_of_range.
    return EngineState<Bus>().eventTable.at(static_cast<std::size_t>(eventType));
}

Signal<EventID, const Payload&>& HalvEventHandler::Observers() {
    return EngineState<Bus>().observers;
}

void detail::RequireEnabled(const Component& listener) {
    if (listener.IsActiveAndEnabled()) return;
    throw std::logic_error("Listen needs an enabled component, on " + listener.gameObject->Path());
}

}  // namespace brix

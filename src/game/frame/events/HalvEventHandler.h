#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "game/frame/events/EventID.h"
#include "game/frame/events/Payload.h"

namespace brix {

/// A handler of a bus event. Its function takes a `const Payload&`, or nothing.
using Callback = Action<const Payload&>;

/// The event bus. Handlers run at once, in the order in which they subscribed, but for those put ahead by
/// `ListenFirst`; a dispatch goes to the handlers that were subscribed when it began, and an exception ends it and
/// reaches the raiser. Components subscribe through `Listen`.
class HalvEventHandler {
public:
    HalvEventHandler() = delete;

    /// Lasts until it is removed or the handler's owner is destroyed. A handler added twice runs twice.
    static void AddListener(EventID eventType, Callback handler);
    static void RemoveListener(EventID eventType, const Callback& handler);
    static void TriggerEvent(EventID eventType, const Payload& arg = {});
    static void CleanUpTable();

    /// The handlers of one event.
    static Signal<const Payload&>& Handlers(EventID eventType);
    /// Hears every event before its handlers do: for tools and tests.
    static Signal<EventID, const Payload&>& Observers();
};

namespace detail {
void RequireEnabled(const Component& listener);

template <class Owner, class Handler, class... Args>
void ListenWhileEnabled(Owner* component, Signal<Args...>& signal, Handler handler, bool isFirst) {
    RequireEnabled(*component);
    const Action<Args...> action(component, std::move(handler));
    if (isFirst) {
        signal.AddFirst(action);
    } else {
        signal.Add(action);
    }
    component->AtNextDisable(Unowned([&signal, action] { signal.Remove(action); }));
}
}  // namespace detail

/// Subscribes a member function or a lambda until the component is next disabled. Call it from OnEnable; OnDisable
/// needs nothing. The signal must outlive the component.
template <class Owner, class Handler, class... Args>
void Listen(Owner* component, Signal<Args...>& signal, Handler handler) {
    detail::ListenWhileEnabled(component, signal, std::move(handler), false);
}

/// The same for a bus event:
///
///     void Keeper::OnEnable() { Listen(this, EventID::EVENT_END_OF_DELIVERY, &Keeper::Callback_End_Of_Delivery); }
template <class Owner, class Handler>
void Listen(Owner* component, EventID eventType, Handler handler) {
    Listen(component, HalvEventHandler::Handlers(eventType), std::move(handler));
}

/// The same, ahead of the handlers subscribed so far: for the keeper of what the event's other handlers read, who may
/// have subscribed first, as a screen opened before its match has.
template <class Owner, class Handler>
void ListenFirst(Owner* component, EventID eventType, Handler handler) {
    detail::ListenWhileEnabled(component, HalvEventHandler::Handlers(eventType), std::move(handler), true);
}

/// Subscribes for the rest of the owner's life, hidden or not. Call it once, from OnCreate or OnStart.
template <class Owner, class Handler>
void ListenUntilDestroyed(Owner* owner, EventID eventType, Handler handler) {
    HalvEventHandler::AddListener(eventType, Callback(owner, std::move(handler)));
}

}  // namespace brix

#pragma once

#include <memory>
#include <vector>

#include "engine/core/Action.h"

namespace brix {

/// A list of actions that are called in the order added. A call goes to the list as it stood when the call began, and
/// allocates nothing; an exception ends it and reaches the caller.
template <class... Args>
class Signal {
public:
    using Listener = Action<Args...>;

    void Add(Listener listener) { Edit().push_back(std::move(listener)); }
    /// Ahead of every listener added so far.
    void AddFirst(Listener listener) {
        List& list = Edit();
        list.insert(list.begin(), std::move(listener));
    }
    template <class Owner, class F>
    void Add(Owner owner, F function) {
        Add(Listener(owner, std::move(function)));
    }

    /// Removes the last listener that equals `listener`.
    void Remove(const Listener& listener) {
        List& list = Edit();
        for (auto at = list.end(); at != list.begin();) {
            if (*--at != listener) continue;
            list.erase(at);
            return;
        }
    }
    void RemoveOwnedBy(const Object& owner) {
        std::erase_if(Edit(), [&owner](const Listener& listener) { return listener.IsOwnedBy(owner); });
    }
    void Clear() { listeners.reset(); }
    bool IsEmpty() const { return !listeners || listeners->empty(); }

    void operator()(Args... args) const {
        const auto snapshot = listeners;
        if (!snapshot) return;
        for (const Listener& listener : *snapshot) listener(args...);
    }

private:
    using List = std::vector<Listener>;

    /// The list, copied first if a call is going through it, and rid of listeners whose owner is gone.
    List& Edit() {
        if (!listeners) listeners = std::make_shared<List>();
        if (listeners.use_count() > 1) listeners = std::make_shared<List>(*listeners);
        std::erase_if(*listeners, [](const Listener& listener) { return !listener; });
        return *listeners;
    }

    std::shared_ptr<List> listeners;
};

}  // namespace brix

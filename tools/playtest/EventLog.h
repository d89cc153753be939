#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace brix {

/// Records every event of the game's bus while it lives.
class EventLog : public Object {
public:
    struct Entry {
        double time = 0;
        std::string name;
        /// As JSON.
        std::string payload;
    };

    EventLog();

    const std::vector<Entry>& All() const { return entries; }
    /// The events since the last call.
    std::span<const Entry> TakeUnreported();

    /// Drops what has been recorded, for a long run that measures memory.
    void Forget();

    /// Whether a fresh event has that name. It goes stale then, with all before it.
    bool TakeFresh(std::string_view name);
    void MakeAllStale() { firstFresh = entries.size(); }

private:
    std::vector<Entry> entries;
    std::size_t firstUnreported = 0;
    std::size_t firstFresh = 0;
};

}  // namespace brix

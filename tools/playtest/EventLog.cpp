/*
 * Appends what the game's bus reports to one growing list, over which two independent cursors run:
 * one for reporting in batches, one for finding events by name.
 */
#include "playtest/EventLog.h"

#include "engine/core/Time.h"
#include "game/frame/events/HalvEventHandler.h"

namespace brix {

EventLog::EventLog() {
    HalvEventHandler::Observers().Add(this, [this](EventID id, const Payload& payload) {
        entries.push_back({Time::RealNow(), std::string(ToString(id)), payload.ToJson()});
    });
}

std::span<const EventLog::Entry> EventLog::TakeUnreported() {
    // The old cursor starts the span, which points into the list, so a later event may invalidate
    // it.
    return std::span(entries).subspan(std::exchange(firstUnreported, entries.size()));
}

void EventLog::Forget() {
    entries = {};
    firstUnreported = firstFresh = 0;
}

bool EventLog::TakeFresh(std::string_view name) {
    for (std::size_t i = firstFresh; i < entries.size(); ++i) {
        if (entries[i].name != name) continue;
        firstFresh = i + 1;
        return true;
    }
    return false;
}

}  // namespace brix

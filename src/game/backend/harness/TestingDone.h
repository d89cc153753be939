#pragma once

#include <string>
#include <string_view>

#include "engine/core/Signal.h"

namespace brix {

class RequestCallback;

namespace proto {
class ProtoResponseAccountExist;
}

/// Development operations for the chest requests, and for a chain of account check, authentication and migration. They
/// write what comes back to the engine's log.
class TestingDone {
public:
    /// Each line that the harness logs, for the debug panel: the log itself is off in a running game.
    static inline Signal<const std::string&> OnOutcome;

    static void RequestChestSlot();
    static void RequestChestOpenTimer();
    static void RequestChestOpen();
    static void RequestChestReward();
    static void RequestSpecialChestOpen();

    /// Each step starts the next when it succeeds. The chain registers the test account for all later requests.
    static void RequestCheckAccountExist();
    static void RequestAuth(const proto::ProtoResponseAccountExist& account);
    static void RequestDataMigration();

    /// Sends the request. `name` must outlive it.
    static void LogTextReply(std::string_view name, RequestCallback request);
    static void LogOutcome(std::string_view name, bool succeeded, std::string_view detail);
};

}  // namespace brix

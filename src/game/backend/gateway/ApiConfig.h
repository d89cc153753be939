#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "game/backend/gateway/RequestCallback.h"

namespace brix {

/// A request in its envelope, ready for the socket.
struct Message {
    std::string RequestId;
    std::string UniqueId;
    ApiEventID EventId{};
    std::string Mesage;  ///< The whole encoded envelope.
    int timeOut = 0;     ///< Seconds.
    int RetryCounter = 0;
};

struct ServerHost {
    std::string IP;
    std::uint32_t Port = 0;
    std::string DomainName;
};

/// The registry of requests that wait for their reply, and the identity that every envelope carries. Sockets and timers
/// report on the main loop, so it needs no lock.
class ApiConfig {
public:
    using SendHook = std::function<void(const Message&)>;

    struct PendingRequest {
        ReplyHandler handler;
        ResponseMessageType kind;
    };

    static inline SendHook OnSendingMessage;
    static inline ServerHost serverHost;
    static inline std::string PlayerId;
    static inline int RelationshipId = 0;

    /// The next request id: "1", "2", ...
    static std::string GetUniqueId() { return std::to_string(++UniqueId); }
    static void ResetUniqueId() { UniqueId = 0; }

    static void AddToEventIdDictCallback(const std::string& requestId, ReplyHandler handler, ResponseMessageType kind);
    /// Removes the request from the registry, so that whoever takes it is the only one to end it.
    static std::optional<PendingRequest> TakePendingRequest(const std::string& requestId);

    /// Forgets the pending requests and the connection. The relationship id stays.
    static void ResetConfig();

private:
    static inline std::map<std::string, PendingRequest> pending;
    static inline int UniqueId = 0;
};

}  // namespace brix

#pragma once

#include <optional>
#include <string>

#include "engine/async/Routine.h"

namespace brix {

namespace proto {
class GatewayResponse;
}

/// Ends pending requests: with their reply, or with the time-out failure.
class MessageHandler {
public:
    /// Hands the frame to the request that waits for it, and returns its envelope; nothing when no request took it.
    static std::optional<proto::GatewayResponse> InvokeMessageReceived(const std::string& frame);
    /// Fails the request if it is still pending one second of real time after its time-out.
    static Task WaitForMessageTimeout(std::string requestId, int timeOut);
    static void FailPendingRequest(const std::string& requestId);
};

}  // namespace brix

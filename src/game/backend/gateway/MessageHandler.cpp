/*
 * Matches gateway replies to pending requests by id and fails those whose time runs out.
 */
#include "game/backend/gateway/MessageHandler.h"

#include "engine/async/Waits.h"
#include "game/backend/gateway/ApiConfig.h"
#include "proto/gateway.pb.h"

namespace brix {
namespace {

// Added to the request's own limit: a time-out of 10 fails after 11 seconds.
constexpr int kTimeoutMargin = 1;  // Seconds.

}  // namespace

std::optional<proto::GatewayResponse> MessageHandler::InvokeMessageReceived(const std::string& frame) {
    auto response = HalvNetSerializer::GetProtoBufStruct<proto::GatewayResponse>(frame);
    if (!response) return std::nullopt;
    // Reply and time-out both claim the request here, so whichever comes second must find nothing,
    // or the handler would run twice.
    const auto request = ApiConfig::TakePendingRequest(response->requestid());
    if (!request) return std::nullopt;
    const bool wantsText = request->kind == ResponseMessageType::STRING;
    // A reply with a false status still carries ErrorType::NONE; CLIENT marks the local time-out.
    request->handler({response->status(), wantsText ? response->messagestring() : response->message(), ErrorType::NONE,
                      response->erromessage()});
    return response;
}

// requestId is taken by value because the coroutine outlives the caller's string.
Task MessageHandler::WaitForMessageTimeout(std::string requestId, int timeOut) {
    co_await RealSeconds(timeOut + kTimeoutMargin);
    FailPendingRequest(requestId);
}

void MessageHandler::FailPendingRequest(const std::string& requestId) {
    if (const auto request = ApiConfig::TakePendingRequest(requestId)) {
        request->handler({false, "", ErrorType::CLIENT, "Timeout"});
    }
}

}  // namespace brix

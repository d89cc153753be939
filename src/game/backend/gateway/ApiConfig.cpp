/*
 * Holds each pending request under its id until its reply handler is taken out or all is reset.
 */
#include "game/backend/gateway/ApiConfig.h"

namespace brix {

void ApiConfig::AddToEventIdDictCallback(const std::string& requestId, ReplyHandler handler, ResponseMessageType kind) {
    // A repeated id replaces the earlier handler.
    pending.insert_or_assign(requestId, PendingRequest{std::move(handler), kind});
}

std::optional<ApiConfig::PendingRequest> ApiConfig::TakePendingRequest(const std::string& requestId) {
    auto node = pending.extract(requestId);
    if (!node) return std::nullopt;
    return std::move(node.mapped());
}

void ApiConfig::ResetConfig() {
    pending.clear();
    OnSendingMessage = nullptr;
    serverHost = {};
    PlayerId.clear();
    // Ids start again at "1", so the old requests must be gone from the registry.
    ResetUniqueId();
}

}  // namespace brix

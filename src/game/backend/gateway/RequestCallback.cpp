/*
 * Collects the payload and options of one backend request, then wraps them in a gateway envelope
 * for the sender installed in `ApiConfig::OnSendingMessage`. The setters return the object itself
 * so that calls chain. Attaching a handler ends the chain: it registers the handler under a
 * request id, starts the time-out and then sends. Set options before that, since the envelope is
 * filled at that moment.
 */
#include "game/backend/gateway/RequestCallback.h"

#include <fmt/core.h>

#include "game/backend/gateway/ApiConfig.h"
#include "game/backend/gateway/Guid.h"
#include "game/backend/gateway/MessageHandler.h"
#include "game/frame/util/TextEncoding.h"
#include "proto/gateway.pb.h"

namespace brix {
namespace {

constexpr int kRetries = 2;

}  // namespace

RequestCallback& RequestCallback::Build(std::string bytes) {
    contentMessage = std::move(bytes);
    return *this;
}

RequestCallback& RequestCallback::BuildText(std::string_view text) {
    return Build(TextEncoding::ToAscii(text));
}

RequestCallback& RequestCallback::SetTimeOut(int seconds) {
    timeout = seconds;
    return *this;
}

// Reliable implies retries as well; the reverse does not hold.
RequestCallback& RequestCallback::EnableReliable() {
    reliable = true;
    return EnableRetryBility();
}

RequestCallback& RequestCallback::EnableRetryBility() {
    enableRetrybility = true;
    return *this;
}

RequestCallback RequestCallback::OnReceiveByteResponse(ReplyHandler handler) {
    return Send(std::move(handler), ResponseMessageType::BYTE);
}

RequestCallback RequestCallback::OnReceiveStringResponse(ReplyHandler handler) {
    return Send(std::move(handler), ResponseMessageType::STRING);
}

// The id is set when a handler is attached, so a copy taken before that cannot cancel the request.
void RequestCallback::CancelRequest() const {
    MessageHandler::FailPendingRequest(requestId);
}

RequestCallback RequestCallback::Send(ReplyHandler handler, ResponseMessageType kind) {
    requestId = ApiConfig::GetUniqueId();

    proto::GatewayRequest envelope;
    envelope.set_serviceid(static_cast<int>(serviceEventID));
    envelope.set_eventid(static_cast<int>(apiEventID));
    envelope.set_relationshipid(ApiConfig::RelationshipId);
    envelope.set_requestid(requestId);
    envelope.set_requesttimeout(timeout);
    envelope.set_message(contentMessage);
    if (reliable) {
        envelope.set_uniqueid(fmt::format("{}_{}_{}", Guid::NewShortText(), ApiConfig::RelationshipId, requestId));
    }

    // The deadline counts from here, however long the request then waits for a connection.
    ApiConfig::AddToEventIdDictCallback(requestId, std::move(handler), kind);
    MessageHandler::WaitForMessageTimeout(requestId, timeout);
    // The handler is registered by now, so even an immediate reply finds it. With no sender
    // installed nothing goes out, and the time-out ends the request.
    if (ApiConfig::OnSendingMessage) {
        ApiConfig::OnSendingMessage({requestId, envelope.uniqueid(), apiEventID, envelope.SerializeAsString(), timeout,
                                     enableRetrybility ? kRetries : 0});
    }
    return *this;
}

}  // namespace brix

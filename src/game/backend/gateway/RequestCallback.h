#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Action.h"
#include "game/backend/gateway/HalvNetSerializer.h"
#include "proto/GatewayIds.h"

namespace brix {

/// Who decided that a request failed. A reply from the backend carries `NONE`, whatever its status.
enum class ErrorType { NONE = 0, CLIENT = 1, SERVER = 2 };

/// Which payload field of the reply a handler wants.
enum class ResponseMessageType { BYTE = 0, STRING = 1 };

/// How a request ended: with the backend's answer, or as (false, "", CLIENT, "Timeout") when it ran out or was
/// cancelled.
struct Reply {
    bool status = false;
    std::string payload;
    ErrorType errorType = ErrorType::NONE;
    std::string message;

    /// The protobuf record of a successful reply; nothing for a failure or a payload that does not decode.
    template <class Record>
    std::optional<Record> Decode() const {
        return status ? HalvNetSerializer::GetProtoBufStruct<Record>(payload) : std::nullopt;
    }
};

using ReplyHandler = Action<const Reply&>;

/// One backend request. Attaching a handler sends it, and the handler is called exactly once. Keep a copy to cancel it.
class RequestCallback {
public:
    static constexpr int kDefaultTimeout = 6;  ///< Seconds.

    RequestCallback(ServiceEventID service, ApiEventID event) : serviceEventID(service), apiEventID(event) {}

    /// The payload is an encoded record.
    RequestCallback& Build(std::string bytes);
    /// The payload is a text, sent as 7-bit characters.
    RequestCallback& BuildText(std::string_view text);
    RequestCallback& SetTimeOut(int seconds);
    /// Gives the envelope a unique id, by which the backend can tell a repetition.
    RequestCallback& EnableReliable();
    RequestCallback& EnableRetryBility();

    RequestCallback OnReceiveByteResponse(ReplyHandler handler);
    RequestCallback OnReceiveStringResponse(ReplyHandler handler);
    RequestCallback OnReceiveJsonResponse(ReplyHandler handler) { return OnReceiveStringResponse(std::move(handler)); }

    /// Fails a pending request at once; leaves one that has ended alone.
    void CancelRequest() const;

private:
    RequestCallback Send(ReplyHandler handler, ResponseMessageType kind);

    ServiceEventID serviceEventID;
    ApiEventID apiEventID;
    std::string contentMessage;
    std::string requestId;
    bool reliable = false;
    bool enableRetrybility = false;
    int timeout = kDefaultTimeout;
};

}  // namespace brix

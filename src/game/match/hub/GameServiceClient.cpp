/*
 * Each With method returns a changed copy that shares the same invoker and leaves the original as
 * it was. Call joins these settings with the operation's name, lets the filters change the result
 * and sends it.
 */
#include "game/match/hub/GameServiceClient.h"

namespace brix::hub {

GameServiceClient::GameServiceClient(std::shared_ptr<CallInvoker> invoker, MessagePackOptions serializerOptions,
                                     std::vector<ClientFilter> filters)
    : invoker(std::move(invoker)), serializerOptions(serializerOptions), filters(std::move(filters)) {}

// Replaces the whole header map rather than adding to it; the deadline and the cancellation token
// carry over.
GameServiceClient GameServiceClient::WithHeaders(std::map<std::string, std::string> headers) const {
    return WithOptions({std::move(headers), options.deadline, options.cancellation});
}

GameServiceClient GameServiceClient::WithDeadline(double deadline) const {
    return WithOptions({options.headers, deadline, options.cancellation});
}

GameServiceClient GameServiceClient::WithCancellationToken(std::stop_token cancellation) const {
    return WithOptions({options.headers, options.deadline, std::move(cancellation)});
}

GameServiceClient GameServiceClient::WithOptions(CallOptions callOptions) const {
    GameServiceClient copy = *this;
    copy.options = std::move(callOptions);
    return copy;
}

GameServiceClient GameServiceClient::WithHost(std::string name) const {
    GameServiceClient copy = *this;
    copy.host = std::move(name);
    return copy;
}

void GameServiceClient::Call(const std::string& operation, const Text& message, Completion<Nil> done) const {
    CallInvoker::Call call{"IGameService/" + operation, host, options};
    // Filters run in list order on a call built for this request, so a header added here does not
    // carry over to the next one.
    for (const ClientFilter& filter : filters) filter(call);
    invoker->Unary(call, MPKSerializer::Serialize(message), Decoding<Nil>(std::move(done), serializerOptions));
}

}  // namespace brix::hub

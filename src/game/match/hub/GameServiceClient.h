#pragma once

#include "game/match/hub/CallInvoker.h"

namespace brix::hub {

/// The single calls that a match hub's server offers beside the hub.
class IGameService {
public:
    virtual ~IGameService() = default;

    virtual void GenerateException(const Text& message, Completion<Nil> done) const = 0;
    virtual void SendReportAsync(const Text& message, Completion<Nil> done) const = 0;
};

/// May change each call before it goes out, for instance to add a header.
using ClientFilter = Action<CallInvoker::Call&>;

class GameServiceClient final : public IGameService {
public:
    GameServiceClient(std::shared_ptr<CallInvoker> invoker, MessagePackOptions serializerOptions,
                      std::vector<ClientFilter> filters);

    void GenerateException(const Text& message, Completion<Nil> done) const override { Call(__func__, message, done); }
    void SendReportAsync(const Text& message, Completion<Nil> done) const override { Call(__func__, message, done); }

    // Copies of this client with one setting replaced.
    GameServiceClient WithHeaders(std::map<std::string, std::string> headers) const;
    GameServiceClient WithDeadline(double deadline) const;
    GameServiceClient WithCancellationToken(std::stop_token cancellation) const;
    GameServiceClient WithOptions(CallOptions callOptions) const;
    GameServiceClient WithHost(std::string name) const;

private:
    void Call(const std::string& operation, const Text& message, Completion<Nil> done) const;

    std::shared_ptr<CallInvoker> invoker;
    MessagePackOptions serializerOptions;
    std::vector<ClientFilter> filters;
    std::string host;
    CallOptions options;
};

}  // namespace brix::hub

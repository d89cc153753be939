#pragma once

#include "engine/core/Signal.h"
#include "game/match/hub/IGameHub.h"
#include "game/match/hub/IGameHubReceiver.h"

namespace brix::hub {

using ClientLogger = Action<const std::string&>;

/// The hub's calls and broadcasts over one duplex stream. Every waiting call ends once: with its response, or with an
/// error when the stream ends.
class GameHubClient final : public IGameHub, public Object {
public:
    GameHubClient(std::shared_ptr<CallInvoker> invoker, std::string host, CallOptions callOptions,
                  MessagePackOptions serializerOptions, ClientLogger logger);

    /// Opens the stream. The receiver must outlive the connection.
    void Connect(IGameHubReceiver& broadcastReceiver);

    IGameHub& FireAndForget() override { return withoutWaiting; }
    void Dispose() override;
    void WaitForDisconnect(Action<> done) override;

private:
    class FireAndForgetView final : public IGameHub {
    public:
        explicit FireAndForgetView(GameHubClient& client) : IGameHub(client.serializerOptions), client(client) {}

        IGameHub& FireAndForget() override { NotSupported(); }
        void Dispose() override { NotSupported(); }
        void WaitForDisconnect(Action<>) override { NotSupported(); }

    private:
        [[noreturn]] static void NotSupported();
        void Send(std::int32_t methodId, Bytes argument, Completion<Bytes>) override;

        GameHubClient& client;
    };

    /// A call id and its method id; a response must repeat both.
    using CallKey = std::pair<std::int32_t, std::int32_t>;

    void Send(std::int32_t methodId, Bytes argument, Completion<Bytes> done) override;
    void OnMessage(const Bytes& message);

    std::shared_ptr<CallInvoker> invoker;
    CallInvoker::Call call;
    ClientLogger logger;
    FireAndForgetView withoutWaiting{*this};
    std::unique_ptr<DuplexStream> stream;
    IGameHubReceiver* receiver = nullptr;
    std::map<CallKey, Completion<Bytes>> waiting;
    std::int32_t lastCallId = 0;
    Signal<> disconnected;
};

}  // namespace brix::hub

/*
 * Send numbers each call, stores its completion and writes a frame; OnMessage matches the answer
 * to it by call id and method id, or passes a broadcast to the receiver. Call id 0 marks frames
 * that expect no answer, in both directions.
 */
#include "game/match/hub/GameHubClient.h"

#include <stdexcept>

namespace brix::hub {
namespace {

constexpr char kNotConnected[] = "The hub is not connected";

}  // namespace

GameHubClient::GameHubClient(std::shared_ptr<CallInvoker> invoker, std::string host, CallOptions callOptions,
                             MessagePackOptions serializerOptions, ClientLogger logger)
    : IGameHub(serializerOptions),
      invoker(std::move(invoker)),
      call{"IGameHub/Connect", std::move(host), std::move(callOptions)},
      logger(std::move(logger)) {}

void GameHubClient::Connect(IGameHubReceiver& broadcastReceiver) {
    // Ends any earlier connection first, so its waiting calls fail before the receiver changes.
    Dispose();
    receiver = &broadcastReceiver;
    stream = invoker->OpenDuplex(call, {this, &GameHubClient::OnMessage}, {this, &GameHubClient::Dispose});
}

void GameHubClient::Dispose() {
    // The stream goes first, so a completion that sends again fails at once instead of waiting.
    // Both lists are moved out before anything is called, so callbacks can't change them mid-loop.
    stream.reset();
    const auto watchers = std::exchange(disconnected, {});
    for (const auto& [key, done] : std::exchange(waiting, {})) done({std::nullopt, kNotConnected});
    watchers();
}

void GameHubClient::WaitForDisconnect(Action<> done) {
    stream ? disconnected.Add(done) : done();
}

void GameHubClient::Send(std::int32_t methodId, Bytes argument, Completion<Bytes> done) {
    if (!stream) return done({std::nullopt, kNotConnected});
    // Ids are incremented before use, so the first is 1 and 0 stays free.
    waiting[{++lastCallId, methodId}] = done;
    stream->Write(MPKSerializer::Serialize(HubFrame{lastCallId, methodId, std::move(argument)}));
}

void GameHubClient::OnMessage(const Bytes& message) {
    if (!stream) return;
    try {
        const auto frame = MPKSerializer::Deseralize<HubFrame>(message, serializerOptions);
        if (frame.callId == 0) return receiver->Dispatch(frame.methodId, frame.body, serializerOptions);
        // Extracting removes the entry before its completion runs, so a repeated answer finds
        // nothing and is ignored.
        if (const auto answered = waiting.extract({frame.callId, frame.methodId})) {
            answered.mapped()(frame.error ? Result<Bytes>{std::nullopt, *frame.error} : Result<Bytes>{frame.body});
        }
    } catch (const std::exception& error) {
        logger(error.what());
    }
}

void GameHubClient::FireAndForgetView::NotSupported() {
    throw std::logic_error("Not supported on the fire-and-forget view");
}

// The completion is dropped and never runs, even when there is no stream.
void GameHubClient::FireAndForgetView::Send(std::int32_t methodId, Bytes argument, Completion<Bytes>) {
    if (client.stream) client.stream->Write(MPKSerializer::Serialize(HubFrame{0, methodId, std::move(argument)}));
}

}  // namespace brix::hub

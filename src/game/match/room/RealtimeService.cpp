/*
 * Keeps one socket to the relay and tracks who is in the room. Opening the socket sends Connect;
 * the relay's Connected reply lets the owner join, and Joined fills in the player ids that switch
 * on events, hand-overs and streams. Update runs the clocks: it gives up after silence, pings, and
 * writes streams while this phone is master with an opponent present. A closed socket, an error,
 * silence and a refusal all end in LoseLink, which resets the state and then reports it.
 */
#include "game/match/room/RealtimeService.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/net/Network.h"
#include "game/frame/util/HalvaneUtils.h"
#include "game/match/room/StreamObserver.h"

namespace brix {

namespace room = proto::room;

namespace {

constexpr float kConnectTimeoutSeconds = 5;
constexpr double kPingInterval = 1;
constexpr double kStreamInterval = 1.0 / 30;
constexpr double kMsInSecond = 1000;

}  // namespace

void RealtimeService::Connect(const std::string& url) {
    if (socket) return;
    // The silence clock also limits the attempt to connect. With an old value here, the next
    // Update could drop the new socket at once.
    lastHeard = Time::RealNow();
    socket = Services::Get<Network>().Connect(url, *this, kConnectTimeoutSeconds);
}

void RealtimeService::Disconnect() {
    // Leave has to go out while the socket still exists, since Send does nothing without one.
    if (InRoom()) Send(room::Leave{});
    socket.reset();
    connected = false;
    isJoining = false;
    localPlayer = otherPlayer = master = room::kNobody;
    roundTripMs = 0;
}

void RealtimeService::JoinOrCreateRoom(const std::string& name) {
    if (InRoom()) Send(room::Leave{});
    // Clearing the ids makes InRoom false until the new Joined arrives, so late events of the old
    // room are dropped.
    localPlayer = otherPlayer = master = room::kNobody;
    isJoining = true;
    Send(room::Join{name});
}

void RealtimeService::SetMasterClient(RoomPlayer player) {
    if (InRoom()) Send(room::HandOver{player});
}

void RealtimeService::RaiseEvent(int code, room::Value payload, ReceiverGroup receivers) {
    if (InRoom()) Send(room::Raise{code, receivers == ReceiverGroup::All, std::move(payload)});
}

void RealtimeService::Observe(StreamObserver& observer) {
    std::erase(observers, nullptr);
    observers.emplace_back(observer);
}

void RealtimeService::Update() {
    if (!socket) return;
    const double now = Time::RealNow();
    if (now - lastHeard >= room::kSilenceSeconds) return LoseLink();

    if (connected && now >= nextPing) {
        nextPing = now + kPingInterval;
        Send(room::Ping{std::llround(now * kMsInSecond)});
    }
    if (IsMasterClient() && otherPlayer != room::kNobody && now >= nextStream) {
        // Counting from the due time keeps the average rate: due at 10.000 and sent at 10.010, the
        // next is due at 10.033, not 10.043. After a stall until 12.000 it is due at 12.000, so
        // missed streams are not sent in a burst.
        nextStream = std::max(nextStream + kStreamInterval, now);
        WriteStreams();
    }
}

void RealtimeService::WriteStreams() {
    for (const Ref<StreamObserver>& observer : observers) {
        if (observer && observer->IsActiveAndEnabled()) Send(room::Stream{observer->View(), observer->Write()});
    }
}

void RealtimeService::Send(room::Message message) {
    if (socket) socket->Send(room::Encode(std::move(message)));
}

void RealtimeService::LoseLink() {
    // The state is reset before the callback, so the owner may call Connect from inside it.
    Disconnect();
    if (callbacks) callbacks->OnDisconnected();
}

void RealtimeService::OnOpen() {
    Send(room::Connect{});
}

void RealtimeService::OnClosed(std::uint16_t, const std::string&) {
    LoseLink();
}

void RealtimeService::OnError(SocketError, const std::string&) {
    LoseLink();
}

void RealtimeService::OnBinaryMessageReceived(const std::string& bytes) {
    const auto message = room::Decode(bytes);
    // Bytes that do not decode do not count as a sign of life.
    if (!message) return;
    lastHeard = Time::RealNow();
    std::visit(
        [this](const auto& body) {
            // A message type without a Handle overload is ignored, though it still resets the
            // silence clock.
            if constexpr (requires { this->Handle(body); }) Handle(body);
        },
        *message);
}

void RealtimeService::Handle(const room::Connected&) {
    if (connected) return;
    connected = true;
    // Makes the next Update ping at once, for an early round trip and clock offset.
    nextPing = 0;
    if (callbacks) callbacks->OnConnectedToMaster();
}

void RealtimeService::Handle(const room::Joined& message) {
    // Only the answer to a join places this phone in a room: another would lose the room that it is in, and with it
    // the news that the other player has left.
    if (!isJoining || message.self == room::kNobody) return HalvaneUtils::Log("Dropped a Joined that answers no join");
    isJoining = false;
    localPlayer = message.self;
    otherPlayer = message.other;
    master = message.master;
    if (callbacks && otherPlayer == room::kNobody) callbacks->OnCreatedRoom();
    if (callbacks) callbacks->OnJoinedRoom();
}

void RealtimeService::Handle(const room::Refused&) {
    LoseLink();
}

void RealtimeService::Handle(const room::Entered& message) {
    if (!InRoom()) return;
    otherPlayer = message.player;
    if (callbacks) callbacks->OnPlayerEnteredRoom(message.player);
}

void RealtimeService::Handle(const room::Event& message) {
    if (InRoom() && callbacks) callbacks->OnEvent(message);
}

void RealtimeService::Handle(const room::MasterChanged& message) {
    master = message.master;
}

void RealtimeService::Handle(const room::Streamed& message) {
    const double age = Time::RealNow() + roomTimeOffset - static_cast<double>(message.roomTime) / kMsInSecond;
    // An imprecise offset can make the age negative, and before the first Pong it can be huge, so
    // the lag is kept between 0 and the silence limit.
    const auto lag = static_cast<float>(std::min(std::abs(age), room::kSilenceSeconds));
    for (const Ref<StreamObserver>& observer : observers) {
        if (observer && observer->View() == message.view) observer->Receive(message.values, lag);
    }
}

void RealtimeService::Handle(const room::Pong& message) {
    const double now = Time::RealNow();
    const double roundTrip =
        std::clamp(now - static_cast<double>(message.sentAt) / kMsInSecond, 0.0, room::kSilenceSeconds);
    roundTripMs = static_cast<int>(roundTrip * kMsInSecond);
    // Assumes that both directions take equally long. Sent at 10.00 and back at 10.08 with room
    // time 500.00, the offset is 500.00 + 0.04 - 10.08 = 489.96, which puts the room clock at
    // 500.04 now.
    roomTimeOffset = static_cast<double>(message.roomTime) / kMsInSecond + roundTrip / 2 - now;
}

void RealtimeService::Handle(const room::Left& message) {
    if (!InRoom()) return;
    otherPlayer = room::kNobody;
    // The player who stays becomes master without waiting for a MasterChanged, and before the
    // callback looks.
    master = localPlayer;
    if (callbacks) callbacks->OnPlayerLeftRoom(message.player);
}

}  // namespace brix

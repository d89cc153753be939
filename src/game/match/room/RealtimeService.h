#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/net/WebSocket.h"
#include "proto/RoomMessage.h"

namespace brix {

class StreamObserver;

/// A player in a room; `proto::room::kNobody` for none.
using RoomPlayer = proto::room::PlayerId;

enum class ReceiverGroup { Others, All };

/// What the realtime service reports, always at the top of a frame or from its `Update`.
class RealtimeCallbacks {
public:
    virtual void OnConnectedToMaster() = 0;
    virtual void OnCreatedRoom() = 0;
    virtual void OnJoinedRoom() = 0;
    virtual void OnPlayerEnteredRoom(RoomPlayer player) = 0;
    virtual void OnPlayerLeftRoom(RoomPlayer player) = 0;
    /// The link broke, fell silent or could not be made, or the room was full. Never after `Disconnect`.
    virtual void OnDisconnected() = 0;
    virtual void OnEvent(const proto::room::Event& event) = 0;

protected:
    ~RealtimeCallbacks() = default;
};

/// The client of the room relay: one connection, one room of two, reliable ordered events, and streams that the room's
/// master writes. It knows no cricket. Outside a room, sending does nothing.
class RealtimeService final : private WebSocketListener {
public:
    /// Null for none.
    void SetCallbacks(RealtimeCallbacks* value) { callbacks = value; }

    /// Does nothing while connected or connecting.
    void Connect(const std::string& url);
    /// Leaves the room and ends the connection, or the attempt.
    void Disconnect();
    bool IsConnected() const { return connected; }

    void JoinOrCreateRoom(const std::string& name);
    bool InRoom() const { return localPlayer != proto::room::kNobody; }
    RoomPlayer LocalPlayer() const { return localPlayer; }
    RoomPlayer OtherPlayer() const { return otherPlayer; }
    bool IsMasterClient() const { return InRoom() && master == localPlayer; }
    /// Only the master can hand over; it takes effect when the relay confirms it.
    void SetMasterClient(RoomPlayer player);

    void RaiseEvent(int code, proto::room::Value payload, ReceiverGroup receivers);
    /// Until the observer is destroyed.
    void Observe(StreamObserver& observer);

    /// The last round trip in whole milliseconds; 0 when not connected.
    int Ping() const { return roundTripMs; }
    /// Call every frame: it pings, writes the streams and notices silence.
    void Update();

private:
    void OnOpen() override;
    void OnBinaryMessageReceived(const std::string& bytes) override;
    void OnClosed(std::uint16_t code, const std::string& reason) override;
    void OnError(SocketError kind, const std::string& text) override;

    void Handle(const proto::room::Connected& message);
    void Handle(const proto::room::Joined& message);
    void Handle(const proto::room::Refused& message);
    void Handle(const proto::room::Entered& message);
    void Handle(const proto::room::Event& message);
    void Handle(const proto::room::MasterChanged& message);
    void Handle(const proto::room::Streamed& message);
    void Handle(const proto::room::Pong& message);
    void Handle(const proto::room::Left& message);

    void Send(proto::room::Message message);
    void WriteStreams();
    void LoseLink();

    RealtimeCallbacks* callbacks = nullptr;
    std::unique_ptr<WebSocket> socket;
    std::vector<Ref<StreamObserver>> observers;
    bool connected = false;
    bool isJoining = false;
    RoomPlayer localPlayer = proto::room::kNobody;
    RoomPlayer otherPlayer = proto::room::kNobody;
    RoomPlayer master = proto::room::kNobody;
    int roundTripMs = 0;

    // Real seconds.
    double lastHeard = 0;
    double nextPing = 0;
    double nextStream = 0;
    double roomTimeOffset = 0;
};

}  // namespace brix

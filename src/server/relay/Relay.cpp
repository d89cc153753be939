/*
 * Passes messages between the two players of a room. OnMessage decodes a peer's bytes, checks that
 * it has sent Connect, and hands the message to the Handle overload for its type, which may answer
 * the peer, tell the room or do nothing. Clients are keyed by peer and rooms by name; a client
 * points at its room, so a room is erased only once its last seat is empty. No lock guards this
 * state, so calls must not overlap.
 */
#include "server/relay/Relay.h"

#include <utility>

namespace brix::server {

using namespace proto::room;

namespace {

constexpr std::size_t kSeats = 2;
/// A little below what `Decode` takes, since a message grows by the sender or the time when it is passed on.
constexpr std::size_t kLargestFrame = 4000;

}  // namespace

Relay::Relay(std::function<double()> steadyClock) : clock(std::move(steadyClock)), startedAt(clock()) {}

void Relay::OnMessage(Peer& peer, std::string_view bytes) {
    const auto message = Decode(bytes);
    if (!message || bytes.size() > kLargestFrame) return Expel(peer);

    if (std::holds_alternative<Connect>(*message)) {
        // A repeated Connect changes nothing and gets no answer.
        if (clients.try_emplace(&peer, Client{&peer, clock()}).second) peer.Send(Encode(Connected{}));
        return;
    }
    const auto found = clients.find(&peer);
    if (found == clients.end()) return Expel(peer);

    Client& client = found->second;
    client.lastHeard = clock();
    std::visit(
        [&](const auto& body) {
            // Chosen at compile time by whether a Handle overload exists. Expel destroys the
            // client, so nothing may use it after this visit.
            if constexpr (requires { this->Handle(client, body); }) {
                Handle(client, body);
            } else {
                Expel(peer);  // only the relay says this
            }
        },
        *message);
}

void Relay::OnGone(Peer& peer) {
    // Taken out of the map first, then treated as leaving; an unknown peer gives an empty node, so
    // a second call does nothing.
    if (auto entry = clients.extract(&peer)) Handle(entry.mapped(), Leave{});
}

void Relay::Tick() {
    const double now = clock();
    for (auto next = clients.begin(); next != clients.end();) {
        // Steps on before Expel erases the entry, which would invalidate an iterator still
        // pointing at it.
        if (const Client& client = (next++)->second; now - client.lastHeard >= kSilenceSeconds) Expel(*client.peer);
    }
}

void Relay::Handle(Client& client, const Join& join) {
    if (client.room || join.room.empty()) return client.peer->Send(Encode(Refused{}));
    Room& room = rooms.try_emplace(join.room, Room{join.room}).first->second;
    if (room.seats.size() == kSeats) return client.peer->Send(Encode(Refused{}));

    // Read before the newcomer is seated, or it could find itself.
    const PlayerId other = room.seats.empty() ? kNobody : room.seats.begin()->first;
    client.room = &room;
    client.id = ++room.lastSeated;
    room.seats[client.id] = client.peer;
    if (other == kNobody) room.master = client.id;
    client.peer->Send(Encode(Joined{client.id, room.master, other}));
    room.Tell(Entered{client.id}, client.id);
}

void Relay::Handle(Client& client, const Raise& raise) {
    if (client.room) client.room->Tell(Event{client.id, raise.code, raise.payload}, raise.toAll ? kNobody : client.id);
}

void Relay::Handle(Client& client, const HandOver& handOver) {
    if (!client.IsMaster() || !client.room->seats.contains(handOver.master)) return;
    client.room->master = handOver.master;
    client.room->Tell(MasterChanged{handOver.master});
}

void Relay::Handle(Client& client, const Stream& stream) {
    if (client.IsMaster()) client.room->Tell(Streamed{stream.view, RoomTime(), stream.values}, client.id);
}

void Relay::Handle(Client& client, const Ping& ping) {
    client.peer->Send(Encode(Pong{ping.sentAt, RoomTime()}));
}

void Relay::Handle(Client& client, const Leave&) {
    // Clears the pointer so that a second Leave does nothing; after a plain Leave the client stays
    // connected and may join again.
    Room* room = std::exchange(client.room, nullptr);
    if (!room) return;
    room->seats.erase(client.id);
    if (room->seats.empty()) {
        // Erased by iterator, since the name dies with the room.
        rooms.erase(rooms.find(room->name));
        return;
    }
    room->master = room->seats.begin()->first;
    room->Tell(Left{client.id});
}

void Relay::Expel(Peer& peer) {
    OnGone(peer);
    peer.Drop();
}

std::int64_t Relay::RoomTime() const {
    // Seconds to whole milliseconds: 1.5 becomes 1500.
    return static_cast<std::int64_t>((clock() - startedAt) * 1000);
}

void Relay::Room::Tell(const Message& message, PlayerId except) const {
    const std::string bytes = Encode(message);
    for (const auto& [id, peer] : seats) {
        if (id != except) peer->Send(bytes);
    }
}

}  // namespace brix::server

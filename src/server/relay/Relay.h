/*
 * Declares a service built on two tables that refer to each other: clients keyed by connection,
 * and rooms keyed by name. A client points at its room, and the room's seats point back at peers,
 * so code that removes an entry from one table has to clear what points to it from the other.
 */
#pragma once

#include <functional>
#include <map>
#include <string>

#include "proto/RoomMessage.h"
#include "server/Service.h"

namespace brix::server {

/// Seats two players in a named room and passes events and streams between them, in one order for both. It knows
/// nothing of the game that they play.
class Relay final : public Service {
public:
    explicit Relay(std::function<double()> steadyClock);

    void OnMessage(Peer& peer, std::string_view bytes) override;
    void OnGone(Peer& peer) override;
    void Tick() override;

private:
    using PlayerId = proto::room::PlayerId;

    struct Room {
        std::string name;
        std::map<PlayerId, Peer*> seats;
        PlayerId master = proto::room::kNobody;
        PlayerId lastSeated = proto::room::kNobody;

        void Tell(const proto::room::Message& message, PlayerId except = proto::room::kNobody) const;
    };

    struct Client {
        Peer* peer = nullptr;
        double lastHeard = 0;
        Room* room = nullptr;
        PlayerId id = proto::room::kNobody;

        // The null check comes first, so a client without a room gets false and no null pointer is
        // followed.
        bool IsMaster() const { return room && room->master == id; }
    };

    void Handle(Client& client, const proto::room::Join& join);
    void Handle(Client& client, const proto::room::Raise& raise);
    void Handle(Client& client, const proto::room::HandOver& handOver);
    void Handle(Client& client, const proto::room::Stream& stream);
    void Handle(Client& client, const proto::room::Ping& ping);
    void Handle(Client& client, const proto::room::Leave& leave);
    void Expel(Peer& peer);
    std::int64_t RoomTime() const;

    std::function<double()> clock;
    double startedAt;
    std::map<Peer*, Client> clients;
    // A std::map leaves its elements in place while others come and go, so a Client::room stays
    // valid until that very room is erased.
    std::map<std::string, Room> rooms;
};

}  // namespace brix::server

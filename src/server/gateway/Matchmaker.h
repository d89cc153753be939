#pragma once

#include <functional>
#include <optional>
#include <random>

#include "proto/match.pb.h"
#include "server/Service.h"

namespace brix::server {

/// Holds a player's request until a different player asks too, and sends both to one new room.
class Matchmaker {
public:
    struct Ticket {
        const Peer* peer = nullptr;
        int rid = 0;
        double since = 0;  ///< steady seconds
        proto::MatchMakingUserInfo player;
        std::function<void(const proto::ResponseMatchMakingProto&)> answer;
    };

    explicit Matchmaker(std::optional<std::uint64_t> seed) : random(seed ? *seed : std::random_device()()) {}

    void Enter(Ticket ticket);
    /// Answers the player's waiting request with "not found".
    void Cancel(int rid);
    void Forget(const Peer& peer);
    void Tick(double now);

private:
    void GiveUp();

    std::optional<Ticket> waiting;  // any two players make a match, so there is never a second
    std::mt19937_64 random;
};

}  // namespace brix::server

#pragma once

#include <string>
#include <vector>

#include "fuzz/Records.h"
#include "server/Service.h"

namespace brix::fuzz {

/// A client of the server that only listens.
struct Listener final : server::Peer {
    void Send(std::string bytes) override { frames.push_back(std::move(bytes)); }
    void Drop() override { isDropped = true; }

    std::vector<std::string> frames;
    bool isDropped = false;
};

/// A sound conversation of two players with the gateway, in which the first makes every request that the game knows.
/// Bytes are a request, tagged with its connection; a number is seconds that pass, `idleSeconds` of them half way.
std::vector<Record> GatewayRequests(int idleSeconds);

/// The real server's answers to the first player in that conversation.
std::vector<Record> GatewayReplies(int idleSeconds);

}  // namespace brix::fuzz

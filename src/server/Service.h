#pragma once

#include <string>
#include <string_view>

namespace brix::server {

/// One connected client, whatever carries its frames. Neither operation calls back into a service.
class Peer {
public:
    virtual void Send(std::string bytes) = 0;
    /// Ends the connection; the service hears `OnGone` later.
    virtual void Drop() = 0;

protected:
    ~Peer() = default;
};

/// What answers on one WebSocket path. It may keep a peer until `OnGone`.
class Service {
public:
    virtual ~Service() = default;

    virtual void OnMessage(Peer& peer, std::string_view bytes) = 0;
    virtual void OnGone(Peer& peer) = 0;
    /// Does what the passing of time has made due.
    virtual void Tick() = 0;
};

}  // namespace brix::server

#pragma once

#include <sys/types.h>

#include <functional>
#include <memory>

#include "engine/net/Transport.h"

namespace brix::monkey {

/// A second game, in a process of its own, that runs frame for frame with this one so that their match can be replayed.
class Rival {
public:
    /// Spawns the process, in which `play` must give its game the transport and step it for ever. Call it before this
    /// process starts a game of its own.
    explicit Rival(const std::function<void(std::unique_ptr<Transport>)>& play);
    Rival(const Rival&) = delete;
    Rival& operator=(const Rival&) = delete;
    ~Rival();

    int Channel() const { return channel; }

private:
    pid_t process = 0;
    int channel = -1;
};

/// Connects this game, and a rival if there is one, to a server in memory. Without a server it refuses everything.
class Switchboard final : public Transport {
public:
    Switchboard(std::unique_ptr<Transport> server, const Rival* rival) : server(std::move(server)), rival(rival) {}

    /// Runs the server, and lets the rival have a frame. Throws when his game has failed.
    void Step();

    void Open(LinkId link, const Url& url, float timeoutSeconds) override;
    void Get(LinkId link, const Url& url) override;
    void Send(LinkId link, std::string bytes) override;
    void Close(LinkId link, std::uint16_t, std::string) override { Cut(link); }
    void Cut(LinkId link) override;
    void Collect(std::deque<LinkEvent>& events) override;

private:
    void CarryOutRivalsCalls();

    std::unique_ptr<Transport> server;
    const Rival* rival;
    std::deque<LinkEvent> arrived;
};

}  // namespace brix::monkey

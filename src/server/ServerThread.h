#pragma once

#include <cstdint>
#include <memory>

#include "server/ServerOptions.h"

namespace brix::server {

/// The server on a real port, on a thread of its own, for as long as this object lives.
class ServerThread {
public:
    enum class IfPortTaken {
        Fail,
        StandBy,  ///< leave the port to the server that holds it, and take over when that one has gone
    };

    /// Returns once the port accepts connections, or is known to be taken. Throws std::runtime_error when the address,
    /// the data folder or the quest table is unusable.
    explicit ServerThread(ServerOptions options, IfPortTaken ifPortTaken = IfPortTaken::Fail);
    ~ServerThread();

    /// The port being served; 0 while standing by.
    std::uint16_t Port() const;

private:
    class Listener;
    std::unique_ptr<Listener> listener;
};

}  // namespace brix::server

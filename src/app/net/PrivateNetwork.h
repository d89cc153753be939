#pragma once

#include <memory>

#include "engine/net/Transport.h"
#include "server/ServerOptions.h"

namespace brix {

/// A network in memory, on which every address leads to one server of its own. The server runs inside `Poll`, so what
/// is sent in one frame is answered at the top of the next, however fast frames pass. Host and port are not used.
std::unique_ptr<Network> MakePrivateNetwork(server::ServerOptions options);
/// What lies beneath that network, for connecting several games to one server.
std::unique_ptr<Transport> MakePrivateTransport(server::ServerOptions options);

}  // namespace brix

#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "server/ServerOptions.h"
#include "server/Service.h"

namespace brix::server {

/// The gateway, the room relay and the country lookup, without sockets or threads.
class Server {
public:
    /// Throws std::runtime_error when the data folder or the quest table is unusable.
    explicit Server(ServerOptions options);

    /// The service at a WebSocket path, if there is one.
    Service* ServiceAt(std::string_view target);
    /// The JSON that answers an HTTP GET, if any does.
    static std::optional<std::string> PageAt(std::string_view target, std::string_view clientAddress);
    /// Call several times a second.
    void Tick();

private:
    std::unique_ptr<Service> gateway;
    std::unique_ptr<Service> relay;
};

}  // namespace brix::server

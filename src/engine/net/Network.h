#pragma once

#include <memory>
#include <string>

#include "engine/net/Http.h"
#include "engine/net/WebSocket.h"

namespace brix {

/// Makes sockets and HTTP requests. Their callbacks run only inside `Poll`, never inside the call that causes them.
class Network {
public:
    virtual ~Network() = default;

    /// Starts connecting to "ws://host:port[/path]". The listener must outlive the socket.
    [[nodiscard]] virtual std::unique_ptr<WebSocket> Connect(const std::string& url, WebSocketListener& listener,
                                                             float timeoutSeconds) = 0;
    /// Starts a GET of "http://host:port/path?query".
    [[nodiscard]] virtual std::unique_ptr<HttpRequest> Get(const std::string& url, HttpCallback callback) = 0;

    /// Delivers what has arrived, in order. The main loop calls it at the top of each frame. When a callback throws,
    /// the exception passes through and the rest waits for the next poll.
    virtual void Poll() = 0;

    /// Like unplugging the cable: while unreachable, new connections fail and open ones break.
    virtual void SetReachable(bool reachable) = 0;
};

}  // namespace brix

#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "engine/net/Network.h"

namespace brix {

/// Names one socket or HTTP request of a transport.
using LinkId = std::uint64_t;

/// Something that happened on a link. An HTTP request ends with `Response` or `Failed`.
struct LinkEvent {
    enum class Kind { Opened, Binary, Text, Closed, Failed, Response };

    LinkId link = 0;
    Kind kind = Kind::Failed;
    std::string data;  ///< the frame, the close reason, the error text or the response body
    int number = 0;    ///< the handshake's milliseconds, or the close code
    SocketError error = SocketError::RequestError;
};

/// The parts of "scheme://host[:port][/target]".
struct Url {
    std::string host;
    std::string port;
    std::string target;

    static std::optional<Url> Parse(std::string_view url, std::string_view scheme);
};

/// Moves bytes for a `Network`, which adds the ordering and lifetime rules. Unknown links are ignored.
class Transport {
public:
    virtual ~Transport() = default;

    virtual void Open(LinkId link, const Url& url, float timeoutSeconds) = 0;
    virtual void Get(LinkId link, const Url& url) = 0;
    virtual void Send(LinkId link, std::string bytes) = 0;
    /// Ends the link in good order, after what was already sent.
    virtual void Close(LinkId link, std::uint16_t code, std::string reason) = 0;
    /// Ends the link at once.
    virtual void Cut(LinkId link) = 0;
    /// Appends what has happened since the last call.
    virtual void Collect(std::deque<LinkEvent>& events) = 0;
};

std::unique_ptr<Network> MakeNetwork(std::unique_ptr<Transport> transport);

}  // namespace brix

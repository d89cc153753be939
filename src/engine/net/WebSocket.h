#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace brix {

/// Why a socket failed.
enum class SocketError {
    Aborted,             ///< an open connection broke without a closing handshake
    ConnectionTimedOut,  ///< no connection was made within the connect time-out
    ProcessingTimedOut,  ///< the peer accepted the connection but did not finish the handshake in time
    RequestError,        ///< refused, unreachable, a bad address or a rejected handshake
};

/// Receives what happens to one socket, always from `Network::Poll`. A socket ends with exactly one `OnClosed` or
/// `OnError`. The listener may destroy the socket from inside any of these.
class WebSocketListener {
public:
    virtual void OnOpen() = 0;
    virtual void OnBinaryMessageReceived(const std::string& bytes) = 0;
    virtual void OnMessageReceived(const std::string& /*text*/) {}
    virtual void OnClosed(std::uint16_t code, const std::string& reason) = 0;
    virtual void OnError(SocketError kind, const std::string& text) = 0;

protected:
    ~WebSocketListener() = default;
};

/// One client connection. Destroying it ends the connection, after what was already sent, and silences its listener,
/// so a listener that owns its socket is never called once it is gone.
class WebSocket {
public:
    static constexpr std::uint16_t kNormalClosure = 1000;

    virtual ~WebSocket() = default;

    /// True from just before `OnOpen` until `Close` is called or the end is reported.
    virtual bool IsOpen() const = 0;
    /// Sends one binary frame; does nothing unless the socket is open.
    virtual void Send(std::string_view bytes) = 0;
    /// Ends the connection, or the attempt. No further message is delivered, and a later poll reports `OnClosed` with
    /// this code and reason.
    virtual void Close(std::uint16_t code, std::string_view reason) = 0;
    /// The time that the opening handshake took, in milliseconds.
    virtual int Latency() const = 0;
};

}  // namespace brix

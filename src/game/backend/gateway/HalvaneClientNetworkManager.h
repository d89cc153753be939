#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Action.h"
#include "engine/net/Http.h"
#include "game/backend/gateway/ApiConfig.h"

namespace brix {

enum class SocketError;

/// Why there is no connection.
enum class ERROR { NOINTERNET = 0, DISCONNECTED_RECONNETING = 1, REQUEST_ERROR = 2, FORECFULLY_DISCONNECTED = 3 };

using NewServer = ServerHost;

/// The one WebSocket to the gateway. It queues requests while it is closed and connects again on demand; it never
/// retries by itself.
class HalvaneClientNetworkManager {
public:
    HalvaneClientNetworkManager();
    ~HalvaneClientNetworkManager();

    /// Names the gateway and starts taking the registry's requests. Only the first call counts.
    void RegisterHost(const std::string& hostName, std::uint32_t port);
    void InitServer(Action<> connected, Action<> disconnected, Action<ERROR, const std::string&> connectError);
    bool IsInitialized() const { return isInitialized; }

    /// Does nothing while a socket is open or opening.
    void Connect();
    /// As `Connect`, but reports `NOINTERNET` at once when the device has no network.
    void Reconnect();
    void CloseConn();
    /// Closes the connection and forgets every request.
    void Dispose();
    /// Closes a connection on which nothing has arrived for three minutes.
    void CheckLiveness();

    void SendMessage(const Message& message);
    void GetHttpRequest(const std::string& url, HttpCallback respCallback);

    std::string GetUrl() const;
    bool IsConnected() const;
    int GetLatency() const;

private:
    class Link;

    void OnOpen();
    void OnBinaryMessageReceived(const std::string& frame);
    void OnClosed(Link& closed, const std::string& reason);
    void OnError(Link& failed, SocketError kind, const std::string& text);
    void ReportError(ERROR kind, const std::string& text);

    NewServer host;
    std::unique_ptr<Link> link;
    std::vector<std::unique_ptr<Link>> closingLinks;  ///< Closed by us, and not yet confirmed.
    std::vector<std::unique_ptr<HttpRequest>> httpRequests;
    std::deque<Message> sendQueue;
    Action<> onConnected;
    Action<> onDisconnected;
    Action<ERROR, const std::string&> onConnectError;
    double LastMessageReceived = 0;  ///< Wall clock.
    bool isInitialized = false;
};

}  // namespace brix

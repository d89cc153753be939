/*
 * Runs the gateway's WebSocket through replaceable Links: Connect makes one, its callbacks hand
 * socket events to the manager, and CloseConn parks it in closingLinks until its end is confirmed.
 * Outgoing messages arrive through ApiConfig::OnSendingMessage and go to the open socket, or wait
 * in sendQueue until OnOpen flushes it. Incoming frames go to MessageHandler, which finds the
 * request they answer.
 */
#include "game/backend/gateway/HalvaneClientNetworkManager.h"

#include <fmt/core.h>

#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/net/Network.h"
#include "game/backend/gateway/MessageHandler.h"
#include "game/backend/session/MaintainenceHandler.h"
#include "game/frame/util/HalvaneUtils.h"
#include "proto/gateway.pb.h"

namespace brix {
namespace {

constexpr float kConnectTimeout = 5;  // Seconds.
constexpr double kMaxSilence = 180;   // Seconds.

/// The start-up reads its own verdict, and the other two replies arrive where a prompt would interrupt play.
bool SkipsMaintenanceCheck(ApiEventID event) {
    return event == ApiEventID::MAINTAINENCE || event == ApiEventID::REQUEST_GAME_OVER ||
           event == ApiEventID::REQUEST_SYNC_OFFLINE_PROGRESS;
}

}  // namespace

/// One socket with a listener of its own, so that the end of an old connection is never taken for the current one's.
class HalvaneClientNetworkManager::Link final : public WebSocketListener {
public:
    explicit Link(HalvaneClientNetworkManager& manager)
        : manager(manager), socket(Services::Get<Network>().Connect(manager.GetUrl(), *this, kConnectTimeout)) {}

    void OnOpen() override {
        hasOpened = true;
        manager.OnOpen();
    }
    void OnBinaryMessageReceived(const std::string& bytes) override { manager.OnBinaryMessageReceived(bytes); }
    void OnMessageReceived(const std::string&) override { manager.LastMessageReceived = Time::WallClock(); }
    void OnClosed(std::uint16_t, const std::string& reason) override { manager.OnClosed(*this, reason); }
    void OnError(SocketError kind, const std::string& text) override { manager.OnError(*this, kind, text); }

    HalvaneClientNetworkManager& manager;
    std::unique_ptr<WebSocket> socket;
    // Separates a connection that broke from an attempt that never succeeded, which must be
    // reported.
    bool hasOpened = false;
};

HalvaneClientNetworkManager::HalvaneClientNetworkManager() = default;

// Defined here, where Link is complete, because destroying a unique_ptr to it needs the full type.
HalvaneClientNetworkManager::~HalvaneClientNetworkManager() = default;

void HalvaneClientNetworkManager::RegisterHost(const std::string& hostName, std::uint32_t port) {
    if (!host.IP.empty()) return;
    host = {hostName, port, hostName};
    ApiConfig::ResetConfig();
    ApiConfig::serverHost = host;
    // The callback captures this, so the manager must stay at its address while it is registered.
    ApiConfig::OnSendingMessage = [this](const Message& message) { SendMessage(message); };
}

void HalvaneClientNetworkManager::InitServer(Action<> connected, Action<> disconnected,
                                             Action<ERROR, const std::string&> connectError) {
    onConnected = std::move(connected);
    onDisconnected = std::move(disconnected);
    onConnectError = std::move(connectError);
    // Set before Connect, which does nothing without it.
    isInitialized = true;
    Connect();
}

void HalvaneClientNetworkManager::Connect() {
    // link is set for as long as an attempt lasts, so a second call while the socket is opening
    // makes no second one.
    if (isInitialized && !link) link = std::make_unique<Link>(*this);
}

void HalvaneClientNetworkManager::Reconnect() {
    if (HalvaneUtils::IsNetworkAvailable()) {
        Connect();
    } else {
        onConnectError(ERROR::NOINTERNET, "");
    }
}

void HalvaneClientNetworkManager::CloseConn() {
    if (!link) return;
    link->socket->Close(WebSocket::kNormalClosure, "Bye!");
    // Moving the Link out leaves link empty, so a new connection can start before the old one has
    // confirmed its close.
    closingLinks.push_back(std::move(link));
}

void HalvaneClientNetworkManager::Dispose() {
    CloseConn();
    // A manager that never registered a host leaves the shared config alone; so does a second
    // Dispose, as when quitting is followed by destruction.
    if (!host.IP.empty()) ApiConfig::ResetConfig();
    host = {};
    isInitialized = false;
    closingLinks.clear();
    httpRequests.clear();
    sendQueue.clear();
}

void HalvaneClientNetworkManager::CheckLiveness() {
    // With the last message at 1000, a connection is kept at 1180 and closed on the first check
    // after that.
    if (IsConnected() && Time::WallClock() - LastMessageReceived > kMaxSilence) CloseConn();
}

void HalvaneClientNetworkManager::SendMessage(const Message& message) {
    if (IsConnected()) {
        link->socket->Send(message.Mesage);
        return;
    }
    // Queued before reconnecting, so the message is already waiting when the socket opens.
    sendQueue.push_back(message);
    Reconnect();
}

void HalvaneClientNetworkManager::GetHttpRequest(const std::string& url, HttpCallback respCallback) {
    // Finished requests are dropped only here and in Dispose, so the last ones stay until the next
    // call.
    std::erase_if(httpRequests, [](const auto& request) { return request->IsDone(); });
    httpRequests.push_back(Services::Get<Network>().Get(url, std::move(respCallback)));
}

std::string HalvaneClientNetworkManager::GetUrl() const {
    return fmt::format("ws://{}:{}", host.DomainName.empty() ? host.IP : host.DomainName, host.Port);
}

bool HalvaneClientNetworkManager::IsConnected() const {
    return link && link->socket->IsOpen();
}

int HalvaneClientNetworkManager::GetLatency() const {
    return link ? link->socket->Latency() : 0;
}

void HalvaneClientNetworkManager::OnOpen() {
    // Restarts the silence count; a time left from an earlier connection could make CheckLiveness
    // close this one at once.
    LastMessageReceived = Time::WallClock();
    onConnected();
    // IsConnected is tested before each message because a handler or a send may end the
    // connection; what is left stays queued, in order, for the next one.
    for (; IsConnected() && !sendQueue.empty(); sendQueue.pop_front()) link->socket->Send(sendQueue.front().Mesage);
}

void HalvaneClientNetworkManager::OnBinaryMessageReceived(const std::string& frame) {
    LastMessageReceived = Time::WallClock();
    const auto response = MessageHandler::InvokeMessageReceived(frame);
    if (!response) {
        HalvaneUtils::Log(fmt::format("No request waits for a frame of {} bytes", frame.size()));
    } else if (!SkipsMaintenanceCheck(static_cast<ApiEventID>(response->eventid()))) {
        MaintainenceHandler::AnnounceVerdictOf(response->maintainencemessage());
    }
}

void HalvaneClientNetworkManager::OnClosed(Link& closed, const std::string& reason) {
    // Erasing the Link below destroys its socket, so the reason and hasOpened are read first and
    // closed must not be used afterwards.
    const std::string text = reason;  // NOLINT(performance-unnecessary-copy-initialization): the socket may own it.
    const bool hadOpened = closed.hasOpened;
    const bool wasForced = std::erase_if(closingLinks, [&](const auto& old) { return old.get() == &closed; }) > 0;
    // For a forced close link is left alone, as it may already hold a newer connection.
    if (!wasForced) link.reset();
    onDisconnected();
    if (wasForced) {
        onConnectError(ERROR::FORECFULLY_DISCONNECTED, text);
    } else if (!hadOpened) {
        ReportError(ERROR::REQUEST_ERROR, text);
    }
}

void HalvaneClientNetworkManager::OnError(Link& failed, SocketError kind, const std::string& text) {
    if (&failed != link.get()) return OnClosed(failed, text);
    // Emptying link first lets the error callback connect again, while ended keeps the failed Link
    // alive until this method returns.
    const std::unique_ptr<Link> ended = std::move(link);
    // An open connection that breaks is found out by the next request. A failed attempt must always be told: at
    // start-up no request is pending whose time-out would end the wait.
    const bool isQuiet =
        kind == SocketError::Aborted || (kind == SocketError::ProcessingTimedOut && HalvaneUtils::IsNetworkAvailable());
    if (ended->hasOpened && isQuiet) return;
    ReportError(kind == SocketError::ConnectionTimedOut ? ERROR::DISCONNECTED_RECONNETING : ERROR::REQUEST_ERROR, text);
}

void HalvaneClientNetworkManager::ReportError(ERROR kind, const std::string& text) {
    // A missing network outranks the given kind: REQUEST_ERROR becomes NOINTERNET when the device
    // is offline.
    onConnectError(HalvaneUtils::IsNetworkAvailable() ? kind : ERROR::NOINTERNET, text);
}

}  // namespace brix

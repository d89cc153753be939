#pragma once

#include "engine/scene/Component.h"
#include "game/backend/gateway/HalvServerApi.h"
#include "game/backend/gateway/HalvaneClientNetworkManager.h"
#include "game/backend/gateway/InfoServer.h"

namespace brix {

/// Owns the gateway connection for the whole run and tells the account manager what becomes of it. A request reads:
///
///     HalvaneApiWrapper::API.SocialHub.RequestTop10Leaderboard().OnReceiveByteResponse({this, &Board::OnReply});
class HalvaneApiWrapper : public Component {
public:
    static inline Ref<HalvaneApiWrapper> Instance;
    static constexpr HalvServerApi API{};

    HalvaneClientNetworkManager NetworkManager;
    brix::InfoServer InfoServer{NetworkManager};
    bool IsMaintainenceEnabled = false;

    /// False until the first attempt to connect, so throughout a run that began without a network. Until then a request
    /// goes nowhere and times out.
    static bool HasApiRoot() { return Instance && Instance->NetworkManager.IsInitialized(); }

    bool IsClientConnected() const { return NetworkManager.IsConnected(); }
    void ConnecteToServer();
    void ReConnecteToServer() { ConnecteToServer(); }
    void StopServer() { NetworkManager.CloseConn(); }
    void DestroyObj() { NetworkManager.Dispose(); }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnApplicationQuit() override { DestroyObj(); }
    void OnDestroy() override { DestroyObj(); }

    void OnConnected();
    void OnConnectError(ERROR kind, const std::string& text);
};

}  // namespace brix

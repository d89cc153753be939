/*
 * Connects the gateway's network manager to the game: the first ConnecteToServer registers the
 * host and the callbacks, later ones only reconnect, and each frame polls for a silent connection.
 * Success may start the maintenance pass, and failure goes to AccountLoginManager.
 */
#include "game/backend/gateway/HalvaneApiWrapper.h"

#include "engine/device/Input.h"
#include "engine/scene/Scenes.h"
#include "game/backend/session/AccountLoginManager.h"
#include "game/backend/session/MaintainenceHandler.h"
#include "game/backend/session/PlayerPlace.h"
#include "game/frame/startup/ProjectSetting.h"
#include "game/frame/state/GlobalVariables.h"
#include "game/frame/util/HalvaneUtils.h"

namespace brix {

void HalvaneApiWrapper::OnCreate() {
    // The first component created keeps the role; a later one does not replace it.
    if (!Instance) Instance = this;
}

void HalvaneApiWrapper::OnUpdate() {
    NetworkManager.CheckLiveness();
    if (ProjectSetting::enableDebugDefine && Input::WasKeyPressed("C")) NetworkManager.CloseConn();
}

void HalvaneApiWrapper::ConnecteToServer() {
    if (NetworkManager.IsInitialized()) return NetworkManager.Reconnect();
    const Server& gateway = ProjectSetting::GetgatewayServerInfo();
    // The host has to be known before InitServer, which connects at once and builds its URL from
    // it.
    NetworkManager.RegisterHost(gateway.GetAddressName(), gateway.port);
    NetworkManager.InitServer({this, &HalvaneApiWrapper::OnConnected},
                              [] { HalvaneUtils::Log("Disconnected from the gateway"); },
                              {this, &HalvaneApiWrapper::OnConnectError});
}

void HalvaneApiWrapper::OnConnected() {
    // The start scene lingers under the first menu for a moment, and a connection made then must not start a pass.
    const bool isStarting = Scenes::Active().name == kInitScene;
    if (isStarting || (PlayerPlace::IsCareerMap() && GlobalVariables::IsPlayerInAuthPage)) {
        MaintainenceHandler::Init();
    }
    AccountLoginManager::Instance->DestroyNetworkErrorPrompt();
}

void HalvaneApiWrapper::OnConnectError(ERROR kind, const std::string& text) {
    HalvaneUtils::Log("No connection to the gateway: " + text);
    // A close that the game asked for itself is logged but raises no connection prompt.
    if (kind != ERROR::FORECFULLY_DISCONNECTED) AccountLoginManager::Instance->OnUnbleToConnectServer();
}

}  // namespace brix

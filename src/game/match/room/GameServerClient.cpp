/*
 * Drives the realtime service: it registers for callbacks while enabled, pumps the service on each
 * update, and turns requests to connect, join or send into service calls.
 */
#include "game/match/room/GameServerClient.h"

#include <fmt/core.h>

#include "engine/math/Random.h"
#include "game/frame/startup/ProjectSetting.h"
#include "game/frame/state/GlobalVariables.h"
#include "game/frame/state/HalvaneConfig.h"

namespace brix {
namespace {

constexpr int kFirstGuestNumber = 10000;
constexpr int kGuestNumberLimit = 999999;

/// The relay shares the gateway's port.
std::string RelayUrl() {
    const Server& gateway = ProjectSetting::GetgatewayServerInfo();
    return fmt::format("ws://{}:{}/room", gateway.GetAddressName(), gateway.port);
}

}  // namespace

// This and `JoinRoom` call each other, but on opposite answers from `IsConnected`, so the calls do
// not circle. When a connection has to be opened first, joining waits for the connected callback.
void GameServerClient::ConnectToPhoton() {
    if (service.IsConnected()) return JoinRoom();
    service.Connect(RelayUrl());
}

void GameServerClient::JoinRoom() {
    if (!service.IsConnected()) return ConnectToPhoton();
    service.JoinOrCreateRoom(GlobalVariables::room_Id);
}

void GameServerClient::RaisePhotonEvent(EventCodes code, proto::room::Value payload, ReceiverGroup receivers) {
    service.RaiseEvent(static_cast<int>(code), std::move(payload), receivers);
}

// Ignored until `OnPlayerEnteredRoom` has recorded the local player.
void GameServerClient::SetPlayerNickname(std::string name) {
    if (pPhotonLocalPlayer != proto::room::kNobody) nickname = std::move(name);
}

void GameServerClient::SetCustomPropertiesOfPlayer() {
    nickname = fmt::format("Guest_{}", Random::Range(kFirstGuestNumber, kGuestNumberLimit));
    // The shared configuration must carry the same name as this client.
    HalvaneConfig::PLAYER_NAME = nickname;
}

void GameServerClient::OnPlayerEnteredRoom(RoomPlayer player) {
    (player == service.LocalPlayer() ? pPhotonLocalPlayer : pPhotonOpponent) = player;
}

void GameServerClient::OnEnable() {
    service.SetCallbacks(this);
}

void GameServerClient::OnUpdate() {
    service.Update();
}

// Unregisters, so that the service holds no pointer to a disabled component.
void GameServerClient::OnDisable() {
    service.SetCallbacks(nullptr);
}

}  // namespace brix

#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/match/room/RealtimeService.h"

namespace brix {

/// The thin layer over the realtime service: it connects, joins the match's room and raises its events.
class GameServerClient : public Component, protected RealtimeCallbacks {
public:
    enum class EventCodes {
        START_GAME = 0,
        READY_DELIVERY = 1,
        BOTH_READY_DELIVERY = 2,
        BOWLING_INPUT_DATA = 3,
        BATTING_INPUT_DATA = 4,
        BALL3_DATA = 5,
        OUTCOME_UPDATE = 6,
        BOWLER_TYPE = 7,
        INPUT_UPDATE = 8,
        READY_TOSS_DECISION = 9,
        SET_BATSMAN = 10,
        BATTING_STANCE = 11,
        FIXED_JOYSTICK_UP = 12,
        STUMP_COLLISION = 13,
        FIXED_JOYSTICK_DOWN = 14,
    };

    bool IsGameStarted = false;
    /// Set only on the phone that created the room, and kept until the next such match.
    RoomPlayer pPhotonOpponent = proto::room::kNobody;
    RoomPlayer pPhotonLocalPlayer = proto::room::kNobody;

    /// Joins the room at once when connected; otherwise connects, and joining follows.
    void ConnectToPhoton();
    /// Joins or creates the room `GlobalVariables::room_Id`.
    void JoinRoom();
    void ResetInitializedServerAndFreshConnect() { ConnectToPhoton(); }
    /// Sends nothing outside a room.
    void RaisePhotonEvent(EventCodes code, proto::room::Value payload, ReceiverGroup receivers);

    bool IsInRoom() const { return service.InRoom(); }
    bool GetIsMaster() const { return service.IsMasterClient(); }
    bool GetIsGameStarted() const { return IsGameStarted; }
    void SetIsGameStarted(bool started) { IsGameStarted = started; }
    RoomPlayer GetLocalPlayer() const { return service.LocalPlayer(); }
    RealtimeService& Service() { return service; }

    void SetIsMaster(bool value) { IsMaster = value; }
    void SetIsMasterId(std::string id) { MasterId = std::move(id); }
    const std::string& GetMasterId() const { return MasterId; }

    void SetPlayerNickname(std::string name);
    const std::string& GetLocalPlayerName() const { return nickname; }
    /// Gives the local player a random guest name.
    void SetCustomPropertiesOfPlayer();

protected:
    void OnPlayerEnteredRoom(RoomPlayer player) override;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    RealtimeService service;
    bool IsMaster = false;
    std::string MasterId;
    std::string nickname;
};

}  // namespace brix

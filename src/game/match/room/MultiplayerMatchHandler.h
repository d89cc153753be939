#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "game/batting/stumps/StumpsCollisionType.h"
#include "game/frame/events/Payload.h"
#include "game/frame/state/ContactQuality.h"
#include "game/frame/state/ShotType.h"
#include "game/match/room/BallTurns.h"
#include "game/match/room/GameServerClient.h"

namespace brix {

/// Speaks the two-player match's protocol: sends its events, turns those received into bus events and runs the ready
/// handshake before each ball. The bowling side decides the delivery, the batting side everything after it. Career
/// outcomes pass through here too, with no room to send them to.
class MultiplayerMatchHandler final : public GameServerClient {
public:
    static inline Ref<MultiplayerMatchHandler> pInstance;

    void StartMultiplayerGame() { ConnectToPhoton(); }
    /// Also disconnects, or gives up connecting. Raises nothing.
    void LeaveRoom();
    int GetServerPing() { return Service().Ping(); }
    RoomPlayer GetPhotonOpponent() { return Service().OtherPlayer(); }
    void SetPlayerMasterClient(RoomPlayer player) { Service().SetMasterClient(player); }
    /// Swaps batting and bowling; the master role goes with the bat.
    void SetMaster();
    void OnAllPlayerEnteredRoom() { SendGameStart(); }
    /// The toss screen calls this once it is ready for decisions. Those that came earlier are raised now, in order.
    void OnTossScreenStarted(Component& screen);

    /// The choice made at this match's innings break, for a popup that opens after it has arrived.
    std::optional<int> ReceivedBowlerType() const { return receivedBowlerType; }

    void SendGameStart();
    void ConfirmToss(int phaseCount, int bowlingDataType, bool isBatting, bool isBowling);
    void SendReadyDelivery(bool changeMaster);
    void SendBothReadyDelivery();
    /// Also raises `EVENT_UPDATE_BOWLER_TYPE` here.
    void SendBowlingDataType(int bowlingDataType);
    void SendBowlingData(const std::string& deliveryKey, float ball2AnimSpeed);
    void SendBowlingData(float swipeInX, float swipeInY, Vector3 ball2ParentPosition, Vector3 ball2ParentRotation);
    void SendBall3Data(float ball3Force, Vector3 forceDirection, Vector3 contactPoint, ContactQuality contactQuality);
    void SendStumpCollision(StumpsCollisionType type);

    // These do nothing while the local player bowls.
    /// Also raises `EVENT_OUTCOME_UPDATE` here, with this table.
    void SendOutcomeUpdate(const Payload& outcome);
    void SendInputStartAndEnd(bool inputState, ShotType shotType);
    void SendBattingStanceType(int battingStance);
    void SendFixedJoystickUp();
    void SendFixedJoystickDown();

private:
    void OnCreate() override;
    void OnApplicationPause(bool paused) override;

    void OnConnectedToMaster() override;
    void OnCreatedRoom() override;
    void OnJoinedRoom() override;
    void OnPlayerEnteredRoom(RoomPlayer player) override;
    void OnPlayerLeftRoom(RoomPlayer player) override;
    void OnDisconnected() override;
    void OnEvent(const proto::room::Event& event) override;

    void Obey(EventCodes code, const Payload& values);
    void OnGameStart();
    void OnTossDecision(const Payload& decision);
    Task SignalReady();
    void CountReadySignal();
    void ForgetReadySignals();
    Task StartDelivery(Payload score);
    Task Bowl(Payload delivery);
    void SendAsBatter(EventCodes code, proto::room::Value payload);

    int readyDeliveryCount = 0;
    /// A bowler who repeats his signal must not call off a ball in play.
    bool isOpponentReady = false;
    BallTurns turns;
    /// Both are ready, and the scene is about to be told.
    bool isCallPending = false;
    std::optional<int> receivedBowlerType;
    Ref<Component> tossScreen;
    std::vector<Payload> earlyTossDecisions;
};

}  // namespace brix

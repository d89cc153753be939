/*
 * Runs a two-player match over the room: `Send` methods put local actions on the wire, and
 * `OnEvent` checks what comes back before `Obey` turns it into game events. Events sent to all act
 * on the sender's phone too when they return, while some sent only to the other phone are obeyed
 * locally at once. Before each ball both phones signal ready, the batting phone counts the
 * signals, and its call starts the delivery on both. The shared batting flag decides who may send
 * what, so the two phones must hold opposite values.
 */
#include "game/match/room/MultiplayerMatchHandler.h"

#include <fmt/core.h>

#include <bit>

#include "engine/async/Waits.h"
#include "engine/scene/GameObject.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/state/GlobalVariables.h"
#include "game/frame/state/HalvaneConfig.h"
#include "game/frame/util/HalvaneUtils.h"
#include "game/match/cycle/ScoreTracker.h"
#include "game/match/room/MatchEventCheck.h"

namespace brix {

using namespace MatchKeys;
using proto::room::Table;

namespace {

// Turns the configured delays, which are in milliseconds, into seconds.
constexpr double kMillisecond = 0.001;
constexpr double kPauseBeforeTransition = 0.3;
constexpr std::size_t kDecisionsInToss = 2;

proto::room::Vec3 ToWire(Vector3 vector) {
    // Compiles only while both types have the same size, so a change to either shows up at build
    // time.
    return std::bit_cast<proto::room::Vec3>(vector);
}

}  // namespace

void MultiplayerMatchHandler::OnCreate() {
    // The object outlives its scene, so loading that scene again creates a second one. The newer
    // replaces the older.
    if (pInstance) pInstance->gameObject->Destroy();
    pInstance = this;
    gameObject->KeepAcrossScenes();
}

void MultiplayerMatchHandler::OnApplicationPause(bool paused) {
    if (paused) {
        LeaveRoom();
    } else if (IsGameStarted && !IsInRoom()) {
        // Pausing has left the room, so a match under way is reported as disconnected once the
        // player returns.
        OnDisconnected();
    }
}

void MultiplayerMatchHandler::LeaveRoom() {
    // Closes the whole connection, not just the room, so playing again starts from
    // `ConnectToPhoton`.
    Service().Disconnect();
}

void MultiplayerMatchHandler::SetMaster() {
    // Must come before the flip, since it asks who was batting until now. The room's master role
    // moves on with the bat.
    if (GetIsMaster() && GlobalVariables::IsLocalPlayerBatting) SetPlayerMasterClient(GetPhotonOpponent());
    // Each phone flips only its own flag. Both must do so for the same change of sides, or both
    // would bat or both bowl.
    GlobalVariables::IsLocalPlayerBatting = !GlobalVariables::IsLocalPlayerBatting;
}

// Sending.

void MultiplayerMatchHandler::SendGameStart() {
    RaisePhotonEvent(EventCodes::START_GAME, std::string("0"), ReceiverGroup::All);
}

void MultiplayerMatchHandler::ConfirmToss(int phaseCount, int bowlingDataType, bool isBatting, bool isBowling) {
    // The phase travels along, but the rule for this event does not list it, so `OnTossDecision`
    // never sees it.
    const Table decision{
        {"phase", phaseCount}, {kIsBatting, isBatting}, {kIsBowling, isBowling}, {kBowlerType, bowlingDataType}};
    RaisePhotonEvent(EventCodes::READY_TOSS_DECISION, decision, ReceiverGroup::All);
}

void MultiplayerMatchHandler::SendBowlingDataType(int bowlingDataType) {
    RaisePhotonEvent(EventCodes::BOWLER_TYPE, Table{{kBowlerType, bowlingDataType}}, ReceiverGroup::Others);
    // The message goes only to the other phone, so this one obeys directly, with the same int that
    // the check yields over there.
    Obey(EventCodes::BOWLER_TYPE, PayloadTable{{kBowlerType, bowlingDataType}});
}

void MultiplayerMatchHandler::SendBowlingData(const std::string& deliveryKey, float ball2AnimSpeed) {
    const Table delivery{{kDeliveryKey, deliveryKey}, {kDeliverySpeed, ball2AnimSpeed}};
    // Goes to all, so the bowler's own phone also bowls only when the event returns, through the
    // same path as the batter's.
    RaisePhotonEvent(EventCodes::BOWLING_INPUT_DATA, delivery, ReceiverGroup::All);
}

void MultiplayerMatchHandler::SendBowlingData(float swipeInX, float swipeInY, Vector3 ball2ParentPosition,
                                              Vector3 ball2ParentRotation) {
    const Table drag{{"SWIPE_IN_X", swipeInX},
                     {"SWIPE_IN_Y", swipeInY},
                     {"BALL2_PARENT_POSITION", ToWire(ball2ParentPosition)},
                     {"BALL2_PARENT_ROTATION", ToWire(ball2ParentRotation)}};
    RaisePhotonEvent(EventCodes::BOWLING_INPUT_DATA, drag, ReceiverGroup::All);
}

void MultiplayerMatchHandler::SendBall3Data(float ball3Force, Vector3 forceDirection, Vector3 contactPoint,
                                            ContactQuality contactQuality) {
    const Table hit{{kForce, ball3Force},
                    {kDirection, ToWire(forceDirection)},
                    {kContactPoint, ToWire(contactPoint)},
                    {kContactQuality, static_cast<int>(contactQuality)}};
    // The batting phone does not get its own hit back, so its stage goes from `Bowled` straight to
    // `BetweenBalls` with the outcome.
    RaisePhotonEvent(EventCodes::BALL3_DATA, hit, ReceiverGroup::Others);
}

void MultiplayerMatchHandler::SendStumpCollision(StumpsCollisionType type) {
    RaisePhotonEvent(EventCodes::STUMP_COLLISION, Table{{kStump, static_cast<int>(type)}}, ReceiverGroup::Others);
}

void MultiplayerMatchHandler::SendOutcomeUpdate(const Payload& outcome) {
    // The batting phone alone decides the outcome. The bowling phone does nothing here and waits
    // for the message.
    if (!GlobalVariables::IsLocalPlayerBatting) return;
    SendAsBatter(EventCodes::OUTCOME_UPDATE, Table{{kOutcome, outcome[kOutcome].Get<int>()}});
    Obey(EventCodes::OUTCOME_UPDATE, outcome);
}

void MultiplayerMatchHandler::SendInputStartAndEnd(bool inputState, ShotType shotType) {
    SendAsBatter(EventCodes::INPUT_UPDATE, Table{{kShotType, static_cast<int>(shotType)}, {kInputState, inputState}});
}

void MultiplayerMatchHandler::SendBattingStanceType(int battingStance) {
    SendAsBatter(EventCodes::BATTING_STANCE, Table{{kStance, battingStance}});
}

void MultiplayerMatchHandler::SendFixedJoystickUp() {
    SendAsBatter(EventCodes::FIXED_JOYSTICK_UP, {});
}

void MultiplayerMatchHandler::SendFixedJoystickDown() {
    SendAsBatter(EventCodes::FIXED_JOYSTICK_DOWN, {});
}

void MultiplayerMatchHandler::SendAsBatter(EventCodes code, proto::room::Value payload) {
    if (GlobalVariables::IsLocalPlayerBatting) RaisePhotonEvent(code, std::move(payload), ReceiverGroup::Others);
}

// The handshake before each ball.

void MultiplayerMatchHandler::SendReadyDelivery(bool changeMaster) {
    if (changeMaster) SetMaster();
    // Set before signalling, because the opponent's call is due only in this stage and would
    // otherwise be dropped.
    turns.stage = BallTurns::Stage::Ready;
    SignalReady();
}

Task MultiplayerMatchHandler::SignalReady() {
    // The first ball of the match has no earlier ball to cover, so it skips the panels and both
    // waits.
    if (!ScoreTracker::IsFirstballFirstInnings()) {
        co_await RealSeconds(kPauseBeforeTransition);
        // A match forfeited meanwhile shows its result, which the panels would cover for good.
        if (!IsGameStarted) co_return;
        HalvEventHandler::TriggerEvent(EventID::EVENT_TRANSITION_SCREEN_CLOSE);
        co_await RealSeconds(HalvaneConfig::READY_TRASITION_SCREEN_DELAY * kMillisecond);
    }
    if (GlobalVariables::IsLocalPlayerBatting) {
        // The batting phone keeps the count, so it adds its own signal without sending it.
        CountReadySignal();
    } else {
        RaisePhotonEvent(EventCodes::READY_DELIVERY, Table{}, ReceiverGroup::Others);
    }
}

void MultiplayerMatchHandler::CountReadySignal() {
    // With a limit of 2, the first signal only counts and the second sends the call. It does not
    // matter which phone is ready first.
    if (++readyDeliveryCount < HalvaneConfig::MAX_PLAYER_COUNT) return;
    ForgetReadySignals();
    if (GlobalVariables::IsLocalPlayerBatting) SendBothReadyDelivery();
}

void MultiplayerMatchHandler::ForgetReadySignals() {
    readyDeliveryCount = 0;
    isOpponentReady = false;
}

void MultiplayerMatchHandler::SendBothReadyDelivery() {
    const Table score{{kWickets, ScoreTracker::interimTeamWickets},
                      {kRuns, ScoreTracker::interimTeamRuns},
                      {kBalls, ScoreTracker::interimOverallBallsCompleted}};
    RaisePhotonEvent(EventCodes::BOTH_READY_DELIVERY, score, ReceiverGroup::All);
}

// Takes the score by value: this runs on after the caller has returned, and a reference would then
// dangle.
Task MultiplayerMatchHandler::StartDelivery(Payload score) {
    ForgetReadySignals();
    // Set before the first wait, so that a delivery obeyed meanwhile is held back in `Bowl`.
    isCallPending = true;
    HalvEventHandler::TriggerEvent(EventID::EVENT_TRANSITION_SCREEN_OPEN);
    if (!ScoreTracker::IsFirstballFirstInnings()) {
        co_await RealSeconds(HalvaneConfig::BOTH_READY_TRASITION_SCREEN_DELAY * kMillisecond);
    }
    isCallPending = false;
    HalvEventHandler::TriggerEvent(EventID::EVENT_BOTH_READY_DELIVERY, score);
}

// After a stall on the line the delivery arrives together with the call, which would then reset the ball under it.
Task MultiplayerMatchHandler::Bowl(Payload delivery) {
    if (isCallPending) co_await WaitUntil([this] { return !isCallPending; });
    HalvEventHandler::TriggerEvent(EventID::EVENT_ON_BOWLING_INPUT_RECIEVED_FROM_OPPONENT, delivery);
}

// Receiving.

void MultiplayerMatchHandler::OnConnectedToMaster() {
    JoinRoom();
    HalvEventHandler::TriggerEvent(EventID::EVENT_PHOTON_CONNECTED_TO_MASTER);
}

void MultiplayerMatchHandler::OnCreatedRoom() {
    HalvaneUtils::Log("Created the room " + GlobalVariables::room_Id);
}

void MultiplayerMatchHandler::OnJoinedRoom() {
    // Back to `BeforeMatch`, the only stage in which the opponent's START_GAME is due.
    turns = {};
    HalvEventHandler::TriggerEvent(EventID::EVENT_PHOTON_JOIN_OR_CREATE_ROOM);
    // The room's master begins as the batter and the other player as the bowler, which gives the
    // opposite flags that the sender check needs.
    GlobalVariables::IsLocalPlayerBatting = GetIsMaster();
}

void MultiplayerMatchHandler::OnPlayerEnteredRoom(RoomPlayer player) {
    GameServerClient::OnPlayerEnteredRoom(player);
    OnAllPlayerEnteredRoom();
}

void MultiplayerMatchHandler::OnPlayerLeftRoom(RoomPlayer) {
    HalvEventHandler::TriggerEvent(EventID::EVENT_PHOTON_OPPONENT_LEFT_ROOM);
}

void MultiplayerMatchHandler::OnDisconnected() {
    HalvEventHandler::TriggerEvent(EventID::EVENT_PHOTON_DISCONNECTED);
}

void MultiplayerMatchHandler::OnEvent(const proto::room::Event& event) {
    const EventSender opponent =
        GlobalVariables::IsLocalPlayerBatting ? EventSender::BowlingOpponent : EventSender::BattingOpponent;
    const EventSender sender = event.sender == GetLocalPlayer() ? EventSender::Self : opponent;
    const auto values = CheckMatchEvent(event.code, event.payload, sender);
    const auto code = static_cast<EventCodes>(event.code);
    // The check looks at who sent what, the turn at when. A second outcome for the same ball has
    // valid values but finds the stage at `BetweenBalls` and is dropped.
    if (values && (sender == EventSender::Self || turns.IsDue(code))) {
        Obey(code, *values);
    } else {
        HalvaneUtils::LogWarning(fmt::format("Dropped room event {} of player {}", event.code, event.sender));
    }
}

void MultiplayerMatchHandler::Obey(EventCodes code, const Payload& values) {
    using enum EventID;
    const auto raise = [](EventID id, const Payload& payload = {}) { HalvEventHandler::TriggerEvent(id, payload); };
    // Comes before the events are raised: a listener that calls `SendReadyDelivery` sets `Ready`,
    // which following afterwards would overwrite.
    turns.Follow(code);
    switch (code) {
        case EventCodes::START_GAME: return OnGameStart();
        case EventCodes::READY_TOSS_DECISION: return OnTossDecision(values);
        case EventCodes::READY_DELIVERY:
            // Counts the opponent once per ball. Without this, two signals from one phone could
            // pass for both players being ready.
            if (!std::exchange(isOpponentReady, true)) CountReadySignal();
            return;
        case EventCodes::BOTH_READY_DELIVERY: StartDelivery(values); return;
        case EventCodes::BOWLER_TYPE:
            receivedBowlerType = values[kBowlerType].Get<int>();
            return raise(EVENT_UPDATE_BOWLER_TYPE, values);
        case EventCodes::BOWLING_INPUT_DATA: Bowl(values); return;
        case EventCodes::BALL3_DATA: return raise(EVENT_ON_BALL3_DATA_RECIEVED_FROM_OPPONENT, values);
        // Passes the bare value instead of the table, as the shot type below does, so listeners
        // read the enum directly.
        case EventCodes::STUMP_COLLISION: return raise(EVENT_BALL2_CONTACT_WITH_STUMP, values[kStump]);
        case EventCodes::OUTCOME_UPDATE: return raise(EVENT_OUTCOME_UPDATE, values);
        case EventCodes::FIXED_JOYSTICK_DOWN: return raise(EVENT_ON_MOVEMENT_JOYSTICK_DOWN);
        case EventCodes::FIXED_JOYSTICK_UP: return raise(EVENT_ON_MOVEMENT_JOYSTICK_UP);
        case EventCodes::INPUT_UPDATE:
            if (!values[kInputState].Get<bool>()) return raise(EVENT_ON_SHOT_JOYSTICK_UP);
            return raise(EVENT_ON_SHOT_JOYSTICK_DOWN, values[kShotType]);
        case EventCodes::BATTING_STANCE:
        case EventCodes::BATTING_INPUT_DATA:
        case EventCodes::SET_BATSMAN: return;
    }
}

void MultiplayerMatchHandler::OnGameStart() {
    IsGameStarted = true;
    // Clears what an earlier match left before listeners hear of the new one, so nothing they set
    // in response is wiped.
    ForgetReadySignals();
    receivedBowlerType.reset();
    earlyTossDecisions.clear();
    HalvEventHandler::TriggerEvent(EventID::EVENT_PHOTON_ALL_PLAYERS_JOINED);
}

void MultiplayerMatchHandler::OnTossDecision(const Payload& decision) {
    if (tossScreen) {
        HalvEventHandler::TriggerEvent(EventID::TOSS_CHOOSE_PHASE1, decision);
    } else if (earlyTossDecisions.size() < kDecisionsInToss) {
        earlyTossDecisions.push_back(decision);
    }
}

void MultiplayerMatchHandler::OnTossScreenStarted(Component& screen) {
    // Must come first, or the replayed decisions would go back into the list instead of to the
    // screen.
    tossScreen = screen;
    // Empties the list before replaying it, so no decision is delivered twice.
    for (const Payload& decision : std::exchange(earlyTossDecisions, {})) OnTossDecision(decision);
}

}  // namespace brix

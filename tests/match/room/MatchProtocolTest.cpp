/*
 * Checks the match handler's side of the room protocol: when a ball may start, which events from
 * the opponent are obeyed, and how a match ends. The test plays the opponent over a second
 * connection to a private relay, and what the handler does is read from the game events it raises.
 * A message needs a few frames to travel, so a step comes before the events are read. Reading
 * empties the list, and a later check therefore sees only what is new. Who bats decides which side
 * may send what.
 */
#include <gmock/gmock.h>

#include <limits>

#include "Opponent.h"
#include "app/net/PrivateNetwork.h"
#include "engine/assets/Assets.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/startup/ProjectSetting.h"
#include "game/frame/state/GlobalVariables.h"
#include "game/match/cycle/ScoreTracker.h"
#include "game/match/room/BatObserver.h"
#include "game/match/room/JoystickObserver.h"
#include "game/match/room/MultiplayerMatchHandler.h"
#include "support/EngineTest.h"

namespace brix {
namespace {

namespace room = proto::room;
using namespace std::string_literals;
using enum EventID;
using enum GameServerClient::EventCodes;
using room::Table;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// A started match on a private relay. The local player created the room, and bats.
class MatchProtocolTest : public EngineTest, public Object {
protected:
    MatchProtocolTest() {
        // The relay's clock is a field of the fixture that stands still unless a test moves it, so
        // time passes for the relay only when that is wanted.
        Services::Provide<Network>(MakePrivateNetwork({.dataDir = dataFolder.Path(),
                                                       .questTable = Assets::Path("quests.json"),
                                                       .clocks = {Time::WallClock, [this] { return relayClock; }}}));
        ProjectSetting::GatewayServer.Ip = "relay";
        // With one over and two wickets, impossible scores are easy to name.
        ScoreTracker::maxOvers = 1;
        ScoreTracker::maxWickets = 2;
        HalvEventHandler::Observers().Add(this, [this](EventID id, const Payload& payload) {
            raised.push_back(id);
            last = payload;
        });
        StartMatch();
    }

    void StartMatch() {
        // A longer name gives each match a room of its own, so nothing can be left in it from the
        // one before.
        GlobalVariables::room_Id += "+";
        handler.StartMultiplayerGame();
        Step(4);
        // The opponent comes second, so that the local player is the one who creates the room.
        opponent.socket = Services::Get<Network>().Connect("ws://relay/room", opponent, 1);
        Step(4);
        EXPECT_THAT(Raised(), ElementsAre(EVENT_PHOTON_CONNECTED_TO_MASTER, EVENT_PHOTON_JOIN_OR_CREATE_ROOM,
                                          EVENT_PHOTON_ALL_PLAYERS_JOINED));
        // Forgets the messages of the joining, so that tests count only what is sent afterwards.
        opponent.heard.clear();
    }

    /// Plays a ball up to the moment at which the opponent's event is due.
    void MakeDue(GameServerClient::EventCodes code) {
        handler.SendReadyDelivery(false);
        // The call is left out when it is the event under test. A hit or an outcome also needs a
        // delivery on its way. What these steps raise is thrown away at the end.
        if (code != BOTH_READY_DELIVERY) handler.SendBothReadyDelivery();
        if (code == BALL3_DATA || code == OUTCOME_UPDATE) handler.SendBowlingData("24_1_35", 1);
        Step(2);
        Raised();
    }

    std::vector<EventID> Raised() { return std::exchange(raised, {}); }

    std::vector<EventID> Receive(GameServerClient::EventCodes code, room::Value payload = {}) {
        // Sends the event as the opponent and answers what it raised within two frames. An empty
        // answer means that it was dropped or is being held back.
        opponent.Say(room::Raise{static_cast<int>(code), false, std::move(payload)});
        Step(2);
        return Raised();
    }

    MultiplayerMatchHandler& handler = GameObject::Create("Handler").Add<MultiplayerMatchHandler>();
    Opponent opponent;
    double relayClock = 0;
    std::vector<EventID> raised;
    Payload last;
};

TEST_F(MatchProtocolTest, ABallStartsWhenBothAreReadyInEitherOrder) {
    // The opponent is ready first. This is kept without any event until the local player is ready
    // too, and then the first ball starts at once.
    EXPECT_THAT(Receive(READY_DELIVERY), IsEmpty());
    handler.SendReadyDelivery(false);
    Step();
    EXPECT_THAT(Raised(), ElementsAre(EVENT_TRANSITION_SCREEN_OPEN, EVENT_BOTH_READY_DELIVERY));

    // From the second ball on there is a transition. The screen closes while the local player
    // waits, opens when the opponent is ready, and the ball is called within the 0.35 seconds
    // after that. The call carries the batting side's score, here 4 runs.
    ScoreTracker::totalBallsFaced = 1;
    ScoreTracker::interimTeamRuns = 4;
    handler.SendReadyDelivery(false);
    Run(1);
    EXPECT_THAT(Raised(), ElementsAre(EVENT_TRANSITION_SCREEN_CLOSE));
    EXPECT_THAT(Receive(READY_DELIVERY), ElementsAre(EVENT_TRANSITION_SCREEN_OPEN));
    Run(0.35);
    EXPECT_THAT(Raised(), ElementsAre(EVENT_BOTH_READY_DELIVERY));
    EXPECT_EQ(last["interimTeamRuns"].Get<int>(), 4);
}

TEST_F(MatchProtocolTest, ABowlerCanNeitherStartABallAloneNorBowlItTwice) {
    const Table delivery{{"BALL2_DELIVERY_KEY", "24_1_41"s}, {"BALL2_ANIM_SPEED_VAL", 1.0F}};
    EXPECT_THAT(Receive(BOWLING_INPUT_DATA, delivery), IsEmpty()) << "before the ball is called";
    // Three signals from one side must not be taken for two sides being ready.
    for (int signal = 0; signal < 3; ++signal) EXPECT_THAT(Receive(READY_DELIVERY), IsEmpty());
    handler.SendReadyDelivery(false);
    Step();
    EXPECT_THAT(Raised(), ::testing::Contains(EVENT_BOTH_READY_DELIVERY));
    EXPECT_THAT(Receive(BOWLING_INPUT_DATA, delivery), ElementsAre(EVENT_ON_BOWLING_INPUT_RECIEVED_FROM_OPPONENT));
    // The ball has been bowled, so the same delivery again has no effect.
    EXPECT_THAT(Receive(BOWLING_INPUT_DATA, delivery), IsEmpty());
}

TEST_F(MatchProtocolTest, AnAbandonedMatchLeavesNothingForTheNext) {
    // Three things that the handler keeps for later: the bowler type, the opponent's readiness and
    // a toss decision. If one outlived the room, the next match would start a ball alone or show a
    // toss that nobody made.
    Receive(BOWLER_TYPE, Table{{"BowlerDataType", 1}});
    Receive(READY_DELIVERY);
    Receive(READY_TOSS_DECISION, Table{{"IsBatting", true}, {"IsBowling", false}, {"BowlerDataType", 0}});
    handler.LeaveRoom();
    StartMatch();
    EXPECT_FALSE(handler.ReceivedBowlerType());
    handler.OnTossScreenStarted(handler);
    handler.SendReadyDelivery(false);
    Step(3);
    EXPECT_THAT(Raised(), IsEmpty());
}

TEST_F(MatchProtocolTest, TossDecisionsWaitForTheirScreen) {
    EXPECT_THAT(Receive(READY_TOSS_DECISION, Table{{"IsBatting", true}, {"IsBowling", false}, {"BowlerDataType", 0}}),
                IsEmpty());
    // Both decisions come before the toss screen is there, and they are held until it reports
    // itself. The local one, with bowler type 1, is handed over last.
    handler.ConfirmToss(1, 1, false, true);
    Step();
    handler.OnTossScreenStarted(handler);
    EXPECT_THAT(Raised(), ElementsAre(TOSS_CHOOSE_PHASE1, TOSS_CHOOSE_PHASE1));
    EXPECT_EQ(last["BowlerDataType"].Get<int>(), 1);
}

TEST_F(MatchProtocolTest, WhatABatterSendsIsWhatABowlerObeys) {
    handler.SendInputStartAndEnd(true, ShotType::Cuts);
    handler.SendInputStartAndEnd(false, ShotType::Cuts);
    handler.SendFixedJoystickDown();
    handler.SendFixedJoystickUp();
    handler.SendBall3Data(20, {0, 1, 0}, {1, 2, 3}, ContactQuality::Contact_Quality_2);
    handler.SendStumpCollision(StumpsCollisionType::OffStump);
    handler.SendOutcomeUpdate(PayloadTable{{"Outcome", 10}});
    Step();
    // Of all that the batter sent, only the outcome is also raised on the batter's own side.
    EXPECT_THAT(Raised(), ElementsAre(EVENT_OUTCOME_UPDATE));

    // The sides change, and the opponent now sends back what it heard from the batter. The outcome
    // of 6 comes from a bowler, who has no say in it, and must leave no trace: a single outcome is
    // raised below. The delivery has to go out first, because a hit and an outcome need a ball
    // that has been bowled.
    GlobalVariables::IsLocalPlayerBatting = false;
    handler.SendOutcomeUpdate(PayloadTable{{"Outcome", 6}});
    handler.SendBowlingData("24_1_35", 1);
    for (const auto& event : opponent.Heard<room::Event>()) opponent.Say(room::Raise{event.code, false, event.payload});
    Step();
    EXPECT_THAT(Raised(), ElementsAre(EVENT_ON_BOWLING_INPUT_RECIEVED_FROM_OPPONENT, EVENT_ON_SHOT_JOYSTICK_DOWN,
                                      EVENT_ON_SHOT_JOYSTICK_UP, EVENT_ON_MOVEMENT_JOYSTICK_DOWN,
                                      EVENT_ON_MOVEMENT_JOYSTICK_UP, EVENT_ON_BALL3_DATA_RECIEVED_FROM_OPPONENT,
                                      EVENT_BALL2_CONTACT_WITH_STUMP, EVENT_OUTCOME_UPDATE));
}

TEST_F(MatchProtocolTest, OutOfTurnAndImpossibleEventsAreDropped) {
    // Builds the score that comes with the call of a ball.
    const auto score = [](int wickets, int runs, int balls) {
        return Table{
            {"interimTeamWickets", wickets}, {"interimTeamRuns", runs}, {"interimOverallBallsCompleted", balls}};
    };
    const auto delivery = [](std::string key, room::Value speed) {
        // The speed is passed as a room value, so that a case can send an integer where a float is
        // expected.
        return Table{{"BALL2_DELIVERY_KEY", key}, {"BALL2_ANIM_SPEED_VAL", speed}};
    };
    // Only the height of the direction and the quality vary; the rest of the hit stays valid.
    const auto hit = [](float y, int quality) {
        return Table{{"FinalBall3Force", 9.0F},
                     {"Ball3Direction", room::Vec3{0, y, 0}},
                     {"Ball2ContactPoint", room::Vec3{}},
                     {"ContactQuality", quality}};
    };
    struct Case {
        // Whether the local player bats, which makes the opponent the bowler.
        bool batting;
        GameServerClient::EventCodes code;
        room::Value payload;
        bool obeyed = false;
    };
    // The first five and the two after SET_BATSMAN's place in the list test the sides: a bowler
    // may not report a batter's events, nor a batter bowl. The others change one value of an event
    // that would be obeyed. With limits of 2 wickets and 6 balls, 3 wickets are too many, and so
    // are 37 runs, as 6 balls give 36 at most. A wrong type, a missing field and a number that is
    // not finite are dropped as well.
    const Case cases[] = {
        {true, OUTCOME_UPDATE, Table{{"Outcome", 10}}},
        {true, BOTH_READY_DELIVERY, score(0, 0, 0)},
        {true, BALL3_DATA, hit(1, 0)},
        {true, STUMP_COLLISION, Table{{"StumpCollisionType", 1}}},
        {true, FIXED_JOYSTICK_DOWN},
        {true, BOWLING_INPUT_DATA, delivery("0_1_17", 1.0F), true},
        {true, BOWLING_INPUT_DATA, delivery("0_2_17", 1.0F)},
        {true, BOWLING_INPUT_DATA, delivery("0_1_17", 0.0F)},
        {true, BOWLING_INPUT_DATA, delivery("0_1_17", 50.0F)},
        {true, BOWLING_INPUT_DATA, delivery("0_1_17", 1)},
        {true, BOWLER_TYPE, Table{{"BowlerDataType", 1}}, true},
        {true, BOWLER_TYPE, Table{{"BowlerDataType", 2}}},
        {false, SET_BATSMAN},
        {false, BOWLING_INPUT_DATA, delivery("0_1_17", 1.0F)},
        {false, OUTCOME_UPDATE, Table{{"Outcome", 7}}},
        {false, OUTCOME_UPDATE, Table{}},
        {false, OUTCOME_UPDATE, "4"s},
        {false, BOTH_READY_DELIVERY, score(1, 30, 5), true},
        {false, BOTH_READY_DELIVERY, score(0, 0, -1)},
        {false, BOTH_READY_DELIVERY, score(3, 0, 0)},
        {false, BOTH_READY_DELIVERY, score(0, 37, 6)},
        {false, BALL3_DATA, hit(1, 3)},
        {false, BALL3_DATA, hit(std::numeric_limits<float>::quiet_NaN(), 0)},
        {false, INPUT_UPDATE, Table{{"shot_type", 6}, {"BatInputState", true}}},
        {false, GameServerClient::EventCodes{99}},
    };
    for (const Case& test : cases) {
        // Names the case by its index in the table when a check fails.
        SCOPED_TRACE(&test - cases);
        GlobalVariables::IsLocalPlayerBatting = test.batting;
        // The event is sent at the moment when it is due, so that a refusal comes from its sender
        // or its content and not from its timing.
        MakeDue(test.code);
        EXPECT_EQ(!Receive(test.code, test.payload).empty(), test.obeyed);
        // No event from the opponent may change who bats.
        EXPECT_EQ(GlobalVariables::IsLocalPlayerBatting, test.batting);
    }
}

TEST_F(MatchProtocolTest, TheStreamsChangeDirectionWithTheInnings) {
    GameObject& bat = GameObject::Create("Bat");
    // The view number tells the streams apart, so the opponent can address the bat and the stick
    // below.
    const int batView = bat.Add<BatObserver>().View();
    auto& stick = GameObject::Create("Stick").Add<JoystickObserver>();
    bat.SetPosition({1, 2, 3});
    Run(1);
    const auto streamed = opponent.Heard<room::Streamed>();
    // Two observers send for one second, about 30 messages each.
    EXPECT_NEAR(streamed.size(), 2 * 30, 4);
    EXPECT_EQ(streamed.at(0).values.at(0), room::Value(room::Vec3{1, 2, 3}));

    // True ends the innings: the local player stops being master and stops batting, and from here
    // on the observers receive instead of send.
    handler.SendReadyDelivery(true);
    Step(3);
    EXPECT_FALSE(handler.GetIsMaster() || GlobalVariables::IsLocalPlayerBatting);
    EXPECT_EQ(bat.Position(), (Vector3{1, 2, 3})) << "the bat stays until something has been received";

    // Each good message is followed by a bad one, an infinite position for the bat and a text for
    // the stick. The values checked below are those of the good ones.
    opponent.Say(room::Stream{batView, {room::Vec3{2, 2, 3}, room::Quat{0, 1, 0, 0}}});
    opponent.Say(room::Stream{batView, {room::Vec3{std::numeric_limits<float>::infinity(), 0, 0}, room::Quat{}}});
    opponent.Say(room::Stream{stick.View(), {room::Vec2{0, 1}}});
    opponent.Say(room::Stream{stick.View(), {"up"s}});
    Step(2);
    // The position and the stick are checked with a margin of 0.2, as they may still be on their
    // way to the received value after two frames.
    EXPECT_NEAR(bat.Position().x, 2, 0.2);
    EXPECT_EQ(bat.Rotation(), (Quaternion{0, 1, 0, 0}));
    EXPECT_NEAR(stick.joystickDirection.y, 1, 0.2);
}

TEST_F(MatchProtocolTest, EachWayOfPartingRaisesItsEventOnce) {
    // The opponent's connection is dropped without a goodbye, and 12 seconds leave enough time for
    // that to be noticed.
    opponent.socket.reset();
    Run(12);
    EXPECT_THAT(Raised(), ElementsAre(EVENT_PHOTON_OPPONENT_LEFT_ROOM));
    handler.LeaveRoom();

    StartMatch();
    // Going to the background gives the match up. The local player learns of it once after the
    // return, and the opponent is told once.
    engine->Minimise();
    engine->Restore();
    Step(2);
    EXPECT_THAT(Raised(), ElementsAre(EVENT_PHOTON_DISCONNECTED));
    EXPECT_EQ(opponent.Heard<room::Left>().size(), 1U);

    StartMatch();
    // Only the relay's clock jumps, so here it is the relay that finds the connection silent for
    // too long. Other events may come with it, but the disconnection comes once.
    relayClock += 10;
    Step(2);
    EXPECT_THAT(Raised(), ::testing::Contains(EVENT_PHOTON_DISCONNECTED).Times(1));

    // Leaving before the connection is made must stay silent, also in the frames after it.
    handler.StartMultiplayerGame();
    handler.LeaveRoom();
    Step(5);
    EXPECT_THAT(Raised(), IsEmpty());
}

TEST_F(MatchProtocolTest, TenSecondsOfSilenceAreALostLink) {
    // A network that delivers nothing. Put in place in the middle of a match, it leaves the room
    // open but silent, with no closing message to react to.
    struct Unpolled final : Network {
        std::unique_ptr<WebSocket> Connect(const std::string&, WebSocketListener&, float) override { return {}; }
        std::unique_ptr<HttpRequest> Get(const std::string&, HttpCallback) override { return {}; }
        void Poll() override {}
        void SetReachable(bool) override {}
    };
    Services::Provide<Network>(std::make_shared<Unpolled>());
    // Just under the limit nothing may happen. After 11.5 seconds in all the loss has been raised,
    // and only once.
    Run(9.5);
    EXPECT_THAT(Raised(), IsEmpty());
    Run(2);
    EXPECT_THAT(Raised(), ElementsAre(EVENT_PHOTON_DISCONNECTED));
}

}  // namespace
}  // namespace brix

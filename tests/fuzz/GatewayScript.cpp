/*
 * Builds a sound conversation between two players and the gateway, and the server's real answers
 * to it, as material for fuzzing. Small helpers write the payloads from tagged fields, from the
 * inside out, and wrap each in a request envelope. GatewayReplies then plays the whole script
 * against a server in a temporary folder, with a clock of its own, and keeps what the first player
 * hears.
 */
#include "fuzz/GatewayScript.h"

#include <map>

#include "engine/assets/Assets.h"
#include "fuzz/FuzzTarget.h"
#include "proto/GatewayIds.h"
#include "proto/gateway.pb.h"
#include "server/Server.h"
#include "support/EngineTest.h"

namespace brix::fuzz {
namespace {

using enum ApiEventID;

constexpr int kFirstPlayer = 1;
constexpr int kSecondPlayer = 2;
constexpr int kLevelsWon = 9;

// Records are written by tag: the fuzzer knows them in no other way.
Record Number(int tag, std::uint64_t number) {
    return {tag, std::nullopt, number};
}

Record Nested(int tag, const std::vector<Record>& fields) {
    // The fields are encoded first and become the bytes of a single record, so messages nest to
    // any depth by nesting calls.
    return {tag, WriteRecords(fields)};
}

Record Request(int player, ApiEventID event, const std::string& payload) {
    proto::GatewayRequest request;
    request.set_eventid(static_cast<int>(event));
    request.set_relationshipid(player);
    request.set_requestid("1");
    request.set_message(payload);
    // The outer tag names the connection that sends the request; the player number also goes into
    // the envelope.
    return {player, request.SerializeAsString()};
}

Record Ask(int player, ApiEventID event, const std::vector<Record>& fields = {}) {
    return Request(player, event, WriteRecords(fields));
}

Record Progress() {
    std::vector progress{Number(1, kLevelsWon), Number(2, 10), Number(3, 500)};
    // One entry for each level won, numbered 0 to 8, so that the entries agree with the count in
    // field 1.
    for (int level = 0; level < kLevelsWon; ++level) progress.push_back(Nested(4, {Number(1, level), Number(2, 2)}));
    progress.insert(progress.end(), {Number(5, 1), Number(6, 1)});
    return Nested(1, progress);
}

/// Eight players, the keeper and six placements, under three tags in a row.
std::vector<Record> Team(int firstTag) {
    // The first tag is a parameter because the same layout occurs in two messages: under tags 1 to
    // 3 when looking for an opponent, and 2 to 4 when the team is saved.
    std::vector<Record> team;
    for (int id = 1; id <= 8; ++id) team.push_back(Number(firstTag, id));
    team.push_back(Number(firstTag + 1, 1));
    // The six placements carry the numbers 3 to 8, written as text, unlike the player ids above.
    for (const char* slot : {"3", "4", "5", "6", "7", "8"}) {
        team.push_back(Nested(firstTag + 2, {{1, slot}, {2, slot}, {3, "0.5"}}));
    }
    return team;
}

Record FindOpponent(int player) {
    // The rival's record travels as JSON text within a field, so to the outer message it is just a
    // string.
    const char* record = R"({"opponentMatchesWon":1,"opponentCurrentTrophies":12,"opponentCurrentLeague":1})";
    const Record who = Nested(3, {{2, "Rival"}, {3, "India"}, {4, "12"}, {5, record}, {7, "0"}});
    return Ask(player, REQUEST_MATCHMAKING, {Nested(3, {Nested(2, Team(1)), who})});
}

Record GameOver(int player) {
    std::vector<Record> quests;
    // Covers the four quests, each with a progress of 99 in field 3.
    for (int number = 1; number <= 4; ++number) quests.push_back(Nested(5, {Number(1, number), Number(3, 99)}));
    return Ask(player, REQUEST_GAME_OVER,
               {Nested(1, {{1, "12"}, {15, "1"}, {16, "1"}}), Number(4, 12), Nested(5, {Nested(2, quests)})});
}

}  // namespace

// The order matters: both players sign in before anything else, and both ask for an opponent
// before the first reports a finished game. The idle time comes after that game, so the requests
// below it are answered at the later time.
std::vector<Record> GatewayRequests(int idleSeconds) {
    return {
        Ask(kFirstPlayer, AUTH, {{2, "first"}, {3, "phone"}}),
        Ask(kSecondPlayer, AUTH, {{2, "second"}, {3, "tablet"}}),
        Ask(kFirstPlayer, REQUEST_SYNC_OFFLINE_PROGRESS, {Progress()}),
        Ask(kFirstPlayer, REQUEST_UPDATE_MVP_ONBOARDING, {Number(1, 7)}),
        Ask(kFirstPlayer, UPDATE_NAME, {{1, "Testy"}}),
        Request(kFirstPlayer, UPDATE_COUNTRY, "India"),
        Ask(kFirstPlayer, UPDATE_TEAM_CONFIGURATION, {Nested(1, Team(2))}),
        Ask(kSecondPlayer, VERIFY_REFFERRALCODE, {{1, "KFYG5H"}}),
        Ask(kSecondPlayer, REQUEST_UPDATE_QUEST_FOR_QA, {Number(1, 1), Number(2, 1)}),
        Ask(kSecondPlayer, REQUEST_ADD_TROPHIES, {Number(1, 40)}),
        Ask(kFirstPlayer, REQUEST_CANCEL_MATCHMAKING),
        FindOpponent(kFirstPlayer),
        FindOpponent(kSecondPlayer),
        GameOver(kFirstPlayer),
        Number(kFirstPlayer, idleSeconds),
        Ask(kFirstPlayer, MAINTAINENCE),
        Ask(kFirstPlayer, CURRENT_TIME),
        Ask(kFirstPlayer, CHECK_ACOUNT_EXIST_NEW, {{1, "first"}, {2, "phone"}}),
        Ask(kFirstPlayer, MIGRATION),
        Ask(kFirstPlayer, PLAYER_INFORMATION),
        Ask(kFirstPlayer, INVENTORY_ITEMS),
        Ask(kFirstPlayer, CLAIM_QUEST_INFO, {Number(2, 1)}),
        Ask(kFirstPlayer, LEADERBOARD, {{1, "0"}}),
        Ask(kFirstPlayer, REQUEST_TOP_10_LEADERBOARD),
    };
}

std::vector<Record> GatewayReplies(int idleSeconds) {
    const TempFolder folder;
    // The clock starts early by the idle time, so that it ends at kStartClock: with 60 idle
    // seconds it goes from 1,799,999,940 to 1,800,000,000.
    double now = kStartClock - idleSeconds;
    // Captured by reference, so that the server sees each advance of the time in the loop below.
    const auto clock = [&now] { return now; };
    server::Server server(
        {.dataDir = folder.Path(), .questTable = Assets::Path("quests.json"), .clocks = {clock, clock}});
    std::map<int, Listener> players;
    for (const Record& step : GatewayRequests(idleSeconds)) {
        now += static_cast<double>(step.number);
        // The first message of a player creates its listener. A std::map does not move its
        // elements when others are added, so a listener already handed to the server keeps its
        // address.
        if (step.bytes) server.ServiceAt("/")->OnMessage(players[step.tag], *step.bytes);
    }

    std::vector<Record> replies;
    for (const std::string& frame : players[kFirstPlayer].frames) {
        proto::GatewayResponse reply;
        // A refusal throws, so a script that the server no longer accepts shows up here and does
        // not quietly turn into poor seeds.
        Expect(reply.ParseFromString(frame) && reply.status(), "a sound request was refused: " + reply.erromessage());
        // The frame is kept exactly as the server sent it, not encoded anew from the parsed reply.
        replies.push_back({kFirstPlayer, frame});
    }
    return replies;
}

}  // namespace brix::fuzz

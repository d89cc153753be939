/*
 * Provides the base for tests that run a server in memory: envelopes go in through a service, and
 * replies gather in a RecordingPeer. ServerTest owns the data folder, the clock and the options,
 * and Restart builds a new server from them, so changed options count only after it.
 */
#pragma once

#include <gmock/gmock.h>

#include <deque>

#include "engine/assets/Assets.h"
#include "proto/GatewayIds.h"
#include "proto/account.pb.h"
#include "proto/gateway.pb.h"
#include "server/Server.h"
#include "support/EngineTest.h"

namespace brix::server {

inline std::string QuestTablePath() {
    return Assets::Path("quests.json");
}

inline std::string Envelope(ApiEventID event, int rid, const std::string& payload = "") {
    proto::GatewayRequest request;
    request.set_eventid(static_cast<int>(event));
    request.set_relationshipid(rid);
    request.set_requestid("7");
    request.set_message(payload);
    return request.SerializeAsString();
}

template <class Record>
Record Parse(const std::string& bytes) {
    Record record;
    EXPECT_TRUE(record.ParseFromString(bytes));
    return record;
}

struct RecordingPeer final : Peer {
    void Send(std::string bytes) override { frames.push_back(std::move(bytes)); }
    void Drop() override { dropped = true; }

    // Hands out the oldest frame first, and at() throws if nothing was sent.
    std::string Take() {
        std::string frame = frames.at(0);
        frames.pop_front();
        return frame;
    }

    std::deque<std::string> frames;
    bool dropped = false;
};

/// A server without sockets, on clocks that the test moves.
class ServerTest : public ::testing::Test {
protected:
    static constexpr int kDay = 86400;
    static constexpr int kWeek = 7 * kDay;

    ServerTest() { Restart(); }

    void Restart() {
        server.reset();
        server.emplace(options);
    }

    // Moves the clock in one jump before the single Tick, so whatever fell due in between is
    // handled at the new time.
    void Pass(double seconds) {
        now += seconds;
        server->Tick();
    }

    // The order of these members matters: options need the folder's path, and the server is
    // destroyed before its folder is removed.
    TempFolder folder;
    double now = 1'800'000'000;
    ServerOptions options{.dataDir = folder.Path(),
                          .questTable = QuestTablePath(),
                          .clocks = {[this] { return now; }, [this] { return now; }}};
    std::optional<Server> server;
};

}  // namespace brix::server

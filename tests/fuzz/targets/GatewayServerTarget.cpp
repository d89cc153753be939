/*
 * Plays a conversation from the input to a new gateway server and checks rules that hold for any
 * input. A number in the input moves the clock forward, and a byte field is a message from one of
 * three peers. After each message the database is checked for writes by a refused request, and at
 * the end the replies are counted against the requests.
 */
#include <array>

#include "engine/assets/Assets.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/GatewayScript.h"
#include "proto/gateway.pb.h"
#include "server/Server.h"
#include "server/gateway/Calendar.h"
#include "server/storage/Database.h"
#include "support/EngineTest.h"

namespace brix::fuzz {
namespace {

using server::Calendar;

constexpr int kSeason = Calendar::kWeeksInSeason * Calendar::kWeek;

/// The input is a conversation like GatewayRequests, with a new server.
class GatewayServerTarget final : public FuzzTarget {
    std::vector<std::string> Seeds() const override {
        return {WriteRecords(GatewayRequests(0)), WriteRecords(GatewayRequests(kSeason))};
    }

    void Run(const std::string& input) override {
        Empty(folder.Path());
        double now = kStartClock;
        // Both of the server's clocks read now by reference, so a step moves them together and now
        // must outlive the server.
        const auto clock = [&now] { return now; };
        std::array<Listener, 3> peers;
        server::Server server(
            {.dataDir = folder.Path(), .questTable = Assets::Path("quests.json"), .clocks = {clock, clock}});
        // SQLite's data_version changes on a connection when another connection commits, so this
        // has to be a separate connection to the server's file.
        server::Database accounts(folder.Path() + "/accounts.db");

        std::size_t unanswered = 0;
        for (const Record& step : ReadRecords(input)) {
            // Records read from the input hold either bytes or a number, so a message leaves the
            // clock where it is. The remainder keeps one jump under two seasons.
            now += static_cast<double>(step.number % (2 * kSeason));
            server.Tick();
            if (!step.bytes) continue;
            Listener& peer = peers[step.tag % peers.size()];
            const std::size_t heard = peer.frames.size();
            const auto before = accounts.Run("PRAGMA data_version");
            server.ServiceAt("/")->OnMessage(peer, *step.bytes);

            // Decode runs only if a new frame has arrived, as the last frame may otherwise be an
            // older reply or not exist.
            const bool wasAccepted = peer.frames.size() > heard && Decode(peer.frames.back()).status();
            Expect(wasAccepted || accounts.Run("PRAGMA data_version") == before, "a refused request was stored");
            proto::GatewayRequest request;
            unanswered += request.ParseFromString(*step.bytes) && !request.requestid().empty();
        }

        now += Calendar::kDay;
        server.Tick();
        // The count is unsigned, so one reply too many wraps to a huge number and fails the check
        // just as a missing one does.
        for (const Listener& peer : peers) unanswered -= peer.frames.size();
        Expect(unanswered == 0, "a request was not answered exactly once");
    }

    static proto::GatewayResponse Decode(const std::string& frame) {
        proto::GatewayResponse reply;
        Expect(reply.ParseFromString(frame), "a reply is malformed");
        Expect(reply.erromessage() != "Internal error", "the server failed");
        return reply;
    }

    const TempFolder folder;
    const google::protobuf::LogSilencer silencer;
};

}  // namespace

std::unique_ptr<FuzzTarget> MakeGatewayServerTarget() {
    return std::make_unique<GatewayServerTarget>();
}

}  // namespace brix::fuzz

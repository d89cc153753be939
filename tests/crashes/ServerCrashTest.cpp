/*
 * Runs the server program as a child process, kills it with SIGKILL or takes away its disk space,
 * and checks after a restart on the same folder that its data agrees with the replies it gave.
 * Server counts what it sends and what is answered, and its waits for replies poll the network
 * until a condition holds or a minute has passed. The folder outlives the servers, so it alone
 * carries state from one to the next.
 */
#include <fmt/core.h>
#include <unistd.h>

#include <chrono>
#include <random>

#include "Process.h"
#include "SmallDisk.h"
#include "platform/net/SocketNetwork.h"
#include "proto/GatewayIds.h"
#include "proto/account.pb.h"
#include "proto/gateway.pb.h"
#include "proto/player.pb.h"

namespace brix {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int kAccount = 1;
// This many requests are kept unanswered, so that a kill can fall between a write and its reply.
constexpr int kInFlight = 4;

/// The real server program on a data folder, and one connection to it.
class Server final : private WebSocketListener {
public:
    explicit Server(const std::string& folder) {
        int output[2];
        if (pipe(output) != 0) throw std::runtime_error("cannot make a pipe");
        process.emplace([&] {
            dup2(output[1], STDOUT_FILENO);
            execl(SERVER_PROGRAM, SERVER_PROGRAM, "--listen", "127.0.0.1:0", "--data-dir", folder.c_str(), nullptr);
        });
        // With the parent's writing end closed, the read below returns 0 if the server dies before
        // it prints, instead of waiting forever.
        close(output[1]);
        char line[BUFSIZ] = {};
        const bool hasStarted = read(output[0], line, sizeof line - 1) > 0;
        close(output[0]);
        if (!hasStarted) throw std::runtime_error("the server did not start");

        // Port 0 above lets the system choose a free port, which the server's first output gives
        // after its last colon.
        const int port = std::atoi(std::strrchr(line, ':') + 1);
        socket = network->Connect(fmt::format("ws://127.0.0.1:{}", port), *this, 30);
        PollUntil([this] { return socket->IsOpen(); });
    }

    void Send(ApiEventID event, const std::string& payload = "") {
        proto::GatewayRequest request;
        request.set_eventid(static_cast<int>(event));
        request.set_relationshipid(kAccount);
        request.set_requestid(std::to_string(++sent));
        request.set_message(payload);
        socket->Send(request.SerializeAsString());
    }

    proto::GatewayResponse Ask(ApiEventID event, const std::string& payload = "") {
        Send(event, payload);
        // Replies to earlier requests are waited for too, so `last` is then the newest reply.
        PollUntil([this] { return answered == sent; });
        return last;
    }

    void PollUntil(const std::function<bool()>& isDone) {
        for (const auto deadline = Clock::now() + 60s; !isDone(); usleep(50)) {
            if (Clock::now() > deadline) throw std::runtime_error("the server does not answer");
            network->Poll();
        }
    }

    /// Also takes in the replies that were on their way.
    void Kill() {
        EXPECT_TRUE(process->Kill());
        PollUntil([this] { return hasEnded; });
    }

    pid_t Id() const { return process->Id(); }

    int sent = 0;
    int answered = 0;
    int trophiesAcknowledged = 0;

private:
    void OnOpen() override {}
    void OnClosed(std::uint16_t, const std::string&) override { hasEnded = true; }
    void OnError(SocketError, const std::string&) override { hasEnded = true; }

    void OnBinaryMessageReceived(const std::string& bytes) override {
        ++answered;
        last.ParseFromString(bytes);
        trophiesAcknowledged += last.status() && last.eventid() == static_cast<int>(ApiEventID::REQUEST_ADD_TROPHIES);
    }

    std::optional<Process> process;
    std::unique_ptr<Network> network = platform::MakeSocketNetwork();
    std::unique_ptr<WebSocket> socket;
    proto::GatewayResponse last;
    bool hasEnded = false;
};

void CreateAccount(const std::string& folder) {
    proto::ProtoRequestAuth player;
    player.set_playerid("player");
    // This server is killed as the function returns, so the account has to be stored by the time
    // of the reply.
    Server server(folder);
    EXPECT_TRUE(server.Ask(ApiEventID::AUTH, player.SerializeAsString()).status());
}

std::string OneTrophy() {
    proto::TrophyRequest request;
    request.set_trophy(1);
    return request.SerializeAsString();
}

int Trophies(Server& server) {
    proto::ProtoPlayerInformationResponse player;
    const proto::GatewayResponse reply = server.Ask(ApiEventID::PLAYER_INFORMATION);
    EXPECT_TRUE(reply.status() && player.ParseFromString(reply.message())) << reply.erromessage();
    return player.trophies();
}

TEST(ServerCrashTest, AKillAtAnyMomentLosesNothingThatWasAcknowledged) {
    const TempFolder folder;
    CreateAccount(folder.Path());
    std::mt19937 random(std::random_device{}());
    int acknowledged = 0;
    int least = 0;
    int most = 0;
    // The one extra round checks what the last counted kill left behind.
    for (int kill = 0; kill <= KillCount() && !HasFailure(); ++kill) {
        Server server(folder.Path());
        const int stored = Trophies(server);
        EXPECT_TRUE(stored >= least && stored <= most) << stored << " is not within " << least << " and " << most;

        const auto end = Clock::now() + 1us * (random() % 60'000);
        server.PollUntil([&] {
            while (server.sent - server.answered < kInFlight)
                server.Send(ApiEventID::REQUEST_ADD_TROPHIES, OneTrophy());
            return Clock::now() >= end;
        });
        server.Kill();
        acknowledged += server.trophiesAcknowledged;
        // Each acknowledged trophy must be stored, and each unanswered one may be. With 10 stored,
        // 17 trophies acknowledged, 21 requests sent and 18 answered, the next server must hold 27
        // to 30. The question asked by Trophies is in both totals and cancels out.
        least = stored + server.trophiesAcknowledged;
        most = least + server.sent - server.answered;
    }
    EXPECT_GT(acknowledged, 0);
    fmt::print("{} kills of the server, {} acknowledged writes\n", KillCount(), acknowledged);
}

TEST(ServerCrashTest, OnAFullDiskItRefusesWhatItCannotStore) {
    SmallDisk disk;
    CreateAccount(disk.Path());
    Server full(disk.Path());
    EXPECT_TRUE(full.Ask(ApiEventID::REQUEST_ADD_TROPHIES, OneTrophy()).status());
    disk.Fill(full.Id());
    // Writes may still succeed for a while, so trophies are asked for until one is refused, at
    // most 100 times.
    for (int tries = 0; tries < 100 && full.Ask(ApiEventID::REQUEST_ADD_TROPHIES, OneTrophy()).status();) ++tries;
    // Only trophy requests went to this server, so fewer acknowledgements than answers means at
    // least one refusal.
    EXPECT_LT(full.trophiesAcknowledged, full.answered);

    disk.Free();
    EXPECT_TRUE(full.Ask(ApiEventID::REQUEST_ADD_TROPHIES, OneTrophy()).status());
    full.Kill();
    Server restarted(disk.Path());
    // An exact match also shows that nothing refused was stored.
    EXPECT_EQ(Trophies(restarted), full.trophiesAcknowledged);
}

}  // namespace
}  // namespace brix

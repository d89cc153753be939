/*
 * Runs a ServerThread and the platform's socket network against each other over loopback, in real
 * time. Clients only record their callbacks, which arrive while the test polls, so each wait goes
 * through PollUntil. Connect waits for an opening or an ending, and the tests then check delivery,
 * closing, kinds of failure and the handing on of a port.
 */
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "ServerTest.h"
#include "platform/net/SocketNetwork.h"
#include "proto/RoomMessage.h"
#include "server/ServerThread.h"

namespace brix::server {
namespace {

using namespace std::chrono_literals;

struct Client final : WebSocketListener {
    void OnOpen() override { opened = true; }
    void OnBinaryMessageReceived(const std::string& bytes) override { frames.push_back(bytes); }
    // Joins code and reason, so 1000 with "Bye!" becomes "1000Bye!".
    void OnClosed(std::uint16_t code, const std::string& reason) override { closed = std::to_string(code) + reason; }
    void OnError(SocketError kind, const std::string&) override { error = kind; }
    bool HasEnded() const { return closed || error; }

    std::unique_ptr<WebSocket> socket;
    bool opened = false;
    std::vector<std::string> frames;
    std::optional<std::string> closed;
    std::optional<SocketError> error;
};

/// The real server and the real sockets, on loopback.
class SocketTest : public ::testing::Test {
protected:
    template <class Condition>
    bool PollUntil(Condition done) {
        // Gives up after 5000 rounds of at least 2 ms, about 10 seconds. The condition is tested
        // before each poll, so one that already holds costs no wait.
        for (int tries = 0; tries < 5000 && !done(); ++tries) {
            std::this_thread::sleep_for(2ms);
            network->Poll();
        }
        return done();
    }

    void Connect(Client& client, const std::string& path, float timeout = 5) {
        // Lets go of the former socket and clears its records, or an earlier ending would be taken
        // for the result of this attempt.
        client = {};
        client.socket = network->Connect("ws://127.0.0.1:" + std::to_string(port) + path, client, timeout);
        EXPECT_TRUE(PollUntil([&] { return client.opened || client.HasEnded(); }));
    }

    bool Answers(Client& client) {
        client.frames.clear();
        client.socket->Send(Envelope(ApiEventID::CURRENT_TIME, 0));
        return PollUntil([&] { return !client.frames.empty(); });
    }

    TempFolder folder;
    // Port 0 lets the system choose a free port, which is read back from the running server below.
    // The members must therefore stay in this order.
    ServerOptions options{.dataDir = folder.Path(), .questTable = QuestTablePath(), .port = 0};
    std::optional<ServerThread> server{options};
    std::uint16_t port = server->Port();
    std::unique_ptr<Network> network = platform::MakeSocketNetwork();
    Client first, second;
};

TEST_F(SocketTest, OnePortServesTheGatewayAndTheCountry) {
    Connect(first, "");
    EXPECT_TRUE(Answers(first));
    first.socket->Send(Envelope(ApiEventID::CURRENT_TIME, 0));
    first.socket->Close(1000, "Bye!");
    EXPECT_FALSE(first.closed) << "only a poll may call back";
    EXPECT_TRUE(PollUntil([&] { return first.closed == "1000Bye!"; }));

    std::optional<std::string> page;
    const auto request = network->Get("http://127.0.0.1:" + std::to_string(port) + "/getMyCountry?token=x",
                                      [&](const auto& body) { page = body; });
    EXPECT_TRUE(PollUntil([&] { return request->IsDone(); }));
    EXPECT_THAT(page.value_or(""), ::testing::HasSubstr(R"("country":)"));
    // The one frame is from Answers. The reply to the request sent just before Close must not
    // appear, even after all the polling for the page.
    EXPECT_EQ(first.frames.size(), 1U) << "nothing is delivered after a close";
}

TEST_F(SocketTest, AnOversizedFrameEndsOnlyItsOwnConnection) {
    Connect(first, "/");
    Connect(second, "/");
    first.socket->Send(std::string(1 << 20, 'x'));
    EXPECT_TRUE(PollUntil([&] { return first.HasEnded(); }));
    EXPECT_TRUE(Answers(second));
}

TEST_F(SocketTest, WhatWasSentBeforeLettingGoOfASocketArrivesBeforeTheDeparture) {
    using namespace proto::room;
    for (Client* client : {&first, &second}) {
        Connect(*client, "/room");
        // The fixture's own Connect hides the message of that name, so it is spelled out in full.
        client->socket->Send(Encode(proto::room::Connect{}));
        client->socket->Send(Encode(Join{"room"}));
        // Waiting here makes first player 1 before second joins, and ensures that back() below has
        // a frame to read.
        ASSERT_TRUE(PollUntil([&] { return client->frames.size() == 2; }));
    }
    for (int code = 0; code < 100; ++code) first.socket->Send(Encode(Raise{code}));
    first.socket.reset();
    ASSERT_TRUE(PollUntil([&] { return second.frames.back() == Encode(Left{1}); }));
    // Two frames from joining, 100 events and the departure make 103, so no event was lost when
    // the socket was released.
    EXPECT_EQ(second.frames.size(), 103U);
}

TEST_F(SocketTest, EachFailureHasItsKind) {
    Connect(first, "/nowhere");
    EXPECT_EQ(first.error, SocketError::RequestError);

    Connect(first, "/");
    network->SetReachable(false);
    // This polls until second has failed, which also gives first its callback for the lost
    // connection.
    Connect(second, "/");
    EXPECT_EQ(first.error, SocketError::Aborted);
    EXPECT_EQ(second.error, SocketError::RequestError);
    network->SetReachable(true);

    Connect(first, "/");
    server.reset();
    EXPECT_TRUE(PollUntil([&] { return first.error == SocketError::Aborted; }));
    Connect(first, "/");
    EXPECT_EQ(first.error, SocketError::RequestError);

    // A socket that listens but never accepts: the system completes the TCP connection, yet nobody
    // answers the WebSocket handshake, so only the timeout of 1 second ends the attempt.
    const int mute = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    ASSERT_EQ(bind(mute, reinterpret_cast<sockaddr*>(&address), size), 0);
    listen(mute, 1);
    // The socket was bound to port 0, so the port chosen by the system has to be asked for.
    getsockname(mute, reinterpret_cast<sockaddr*>(&address), &size);
    port = ntohs(address.sin_port);
    Connect(first, "/", 1);
    EXPECT_EQ(first.error, SocketError::ProcessingTimedOut);
    close(mute);
}

TEST_F(SocketTest, AServerOnStandByTakesOverThePort) {
    options.port = port;
    EXPECT_THROW(ServerThread{options}, std::runtime_error);
    const ServerThread spare(options, ServerThread::IfPortTaken::StandBy);
    // The spare reports port 0 for as long as it waits, and the real port once it has taken over.
    EXPECT_EQ(spare.Port(), 0);
    server.reset();
    ASSERT_TRUE(PollUntil([&] { return spare.Port() == port; }));
    Connect(first, "/");
    EXPECT_TRUE(Answers(first));
}

}  // namespace
}  // namespace brix::server

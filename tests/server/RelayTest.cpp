/*
 * Tests the room relay in two layers: the encoding of its messages by itself, and the rules of a
 * room as seen by recording peers. The fixture seats two players before each test; Say delivers an
 * encoded message to the service, and ExpectHeard compares all that a peer has received since.
 */
#include <random>

#include "ServerTest.h"
#include "proto/RoomMessage.h"

namespace brix::server {
namespace {

using namespace proto::room;
using namespace std::string_literals;

class RelayTest : public ServerTest {
protected:
    // The order of joining matters: first becomes player 1 and master, second becomes player 2.
    // The frames from this stay queued until a test expects them or calls Forget.
    RelayTest() {
        for (RecordingPeer* peer : {&first, &second}) {
            Say(*peer, Connect{});
            Say(*peer, Join{"room"});
        }
    }

    void Say(Peer& peer, Message message) { server->ServiceAt("/room")->OnMessage(peer, Encode(std::move(message))); }

    void Forget() {
        first.frames.clear();
        second.frames.clear();
    }

    // Checks content, order and number of frames, and empties the queue for the next call.
    static void ExpectHeard(RecordingPeer& peer, const std::vector<Message>& messages) {
        std::deque<std::string> expected;
        for (const Message& message : messages) expected.push_back(Encode(message));
        EXPECT_EQ(std::exchange(peer.frames, {}), expected);
    }

    RecordingPeer first, second, third;
};

TEST(RoomMessage, ValuesKeepTheirTypes) {
    const Table table{{"nothing", {}}, {"bool", true},    {"int", 2},           {"float", 2.0F},
                      {"text", "2"s},  {"2", Vec2{1, 2}}, {"3", Vec3{1, 2, 3}}, {"4", Quat{0, 0, 0, 1}}};
    EXPECT_EQ(std::get<Raise>(Decode(Encode(Raise{5, true, table})).value()).payload, Value(table));
    // Pins the exact bytes, since a round trip would miss a change made to both directions. The s
    // suffix keeps the zero bytes at the end.
    EXPECT_EQ(Encode(Raise{6, false, Table{{"a", 1.0F}}}), "\x94\x02\x06\xc2\x81\xa1\x61\xca\x3f\x80\x00\x00"s);
}

TEST(RoomMessage, MalformedBytesDoNotDecode) {
    const std::string whole = Encode(Raise{5, true, Table{{"point", Vec3{1, 2, 3}}}});
    for (std::size_t size = 0; size < whole.size(); ++size) EXPECT_FALSE(Decode(whole.substr(0, size)));

    Value nested;
    // Wraps the value 20 tables deep, which must be refused although the message is complete.
    for (int depth = 0; depth < 20; ++depth) nested = Table{{"in", nested}};
    for (const std::string& bytes : {whole + "x", Encode(Raise{1, false, nested}), Encode(Join{std::string(5000, 'x')}),
                                     "\xdd\xff\xff\xff\xff"s, "\x91\x7f"s, "\x92\x01\x05"s, "\x90"s}) {
        EXPECT_FALSE(Decode(bytes));
    }
}

TEST_F(RelayTest, SeatsTwoAndRefusesAThird) {
    Say(third, Connect{});
    // Connecting twice is answered once.
    Say(third, Connect{});
    Say(third, Join{"room"});
    Say(third, Raise{6, true});
    ExpectHeard(first, {Connected{}, Joined{1, 1, kNobody}, Entered{2}});
    ExpectHeard(second, {Connected{}, Joined{2, 1, 1}});
    ExpectHeard(third, {Connected{}, Refused{}});
}

TEST_F(RelayTest, OnlyTheMasterStreamsAndHandsOver) {
    Forget();
    Pass(1);
    Say(second, HandOver{2});
    Say(second, Stream{1, {7}});
    Say(first, Raise{3, true, 1});
    // No player 9 is present, so nothing changes and the next hand-over still works.
    Say(first, HandOver{9});
    Say(first, HandOver{2});
    Say(first, Raise{4, false, 2});
    Say(first, Stream{1, {8}});
    Say(second, Stream{1, {9}});
    // Raise with true reaches the sender too, with false only the other player; a stream goes only
    // to the other.
    ExpectHeard(first, {Event{1, 3, 1}, MasterChanged{2}, Streamed{1, 1000, {9}}});
    ExpectHeard(second, {Event{1, 3, 1}, MasterChanged{2}, Event{1, 4, 2}});
}

TEST_F(RelayTest, SilenceFreesTheSeatAndAnEmptyRoomStartsAnew) {
    Forget();
    Pass(9);
    Say(second, Ping{42});
    // First has now been silent for 10 seconds, second for only one thanks to its ping.
    Pass(1);
    EXPECT_TRUE(first.dropped);
    ExpectHeard(second, {Pong{42, 9000}, Left{1}});
    Say(second, Leave{});
    Say(second, Join{"room"});
    // The room was empty in between, so the former player 2 returns as player 1.
    ExpectHeard(second, {Joined{1, 1, kNobody}});
}

TEST_F(RelayTest, ABadFrameHarmsOnlyItsSender) {
    Forget();
    std::mt19937 random(1);
    for (int i = 0; i < 5000; ++i) {
        std::string frame = Encode(i % 2 ? Message(Connect{}) : Raise{5, true, Table{{"point", Vec3{1, 2, 3}}}});
        if (i % 3) frame[random() % frame.size()] = static_cast<char>(random());
        server->ServiceAt("/room")->OnMessage(third, frame);
    }
    // Event is a message that the server sends; coming from a client, it costs that client its
    // connection.
    Say(first, Event{2, 6, 10});
    EXPECT_TRUE(first.dropped);
    EXPECT_FALSE(second.dropped);
    ExpectHeard(second, {Left{1}});
}

}  // namespace
}  // namespace brix::server

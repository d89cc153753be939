/*
 * Drives the hub client, the service client and the packet helpers against a fake transport, with
 * no network. The fake keeps the last call and the last message sent, and hands the client's own
 * callbacks to the test, which then plays the server. What reaches the receiver, a waiting call or
 * the log callback is appended to one string, so that a single comparison checks content, order
 * and number.
 */
#include <gtest/gtest.h>

#include "game/match/hub/HubFactories.h"
#include "game/match/hub/NetworkUtility.h"

namespace brix::hub {
namespace {

using namespace std::string_literals;

// Stands in for the transport. Opening a stream stores the client's callbacks, so that a test can
// deliver a frame or close the stream at a chosen moment; both take effect before the call
// returns.
struct FakeInvoker final : CallInvoker {
    struct Stream final : DuplexStream {
        explicit Stream(FakeInvoker& owner) : owner(owner) {}
        void Write(const Bytes& message) override { owner.last = MPKSerializer::Deseralize<HubFrame>(message); }
        FakeInvoker& owner;
    };

    std::unique_ptr<DuplexStream> OpenDuplex(const Call& made, Action<const Bytes&> onMessage,
                                             Action<> onClosed) override {
        call = made;
        deliver = onMessage;
        close = onClosed;
        return std::make_unique<Stream>(*this);
    }
    // The request is recorded and the completion is dropped, so a unary call never gets an answer
    // here.
    void Unary(const Call& made, const Bytes& request, Completion<Bytes>) override {
        call = made;
        last.body = request;
    }
    void Deliver(HubFrame frame) { deliver(MPKSerializer::Serialize(frame)); }

    Call call;
    HubFrame last;
    Action<const Bytes&> deliver;
    Action<> close;
};

class HubTest : public ::testing::Test, public IGameHubReceiver, public Object {
protected:
    HubTest() {
        HubFactories::Register();
        client = HubFactories::hub(invoker, *this, "host", {}, {}, {this, [this] { heard += "log;"; }});
        client->Connect(*this);
    }

    void OnJoin(const MessageResponse& response) override { heard += "join " + response.UserId.value() + ";"; }
    void OnSendChatMessage(const Text& text) override { heard += "chat " + text.value() + ";"; }

    // Declared before the client and so destroyed after it, because an open stream refers back to
    // the invoker.
    std::shared_ptr<FakeInvoker> invoker = std::make_shared<FakeInvoker>();
    std::unique_ptr<GameHubClient> client;
    std::string heard;
};

TEST(HubRecords, KnownEncodings) {
    const Bytes request{0x98, 0x02, 0xc0, 0xa1, 'r', 0xc4, 0x01, 0x07, 0xc0, 0xc3, 0xcd, 0x01, 0x2c, 0xff};
    EXPECT_EQ(MPKSerializer::SerializeClass(MessageRequest{2, {}, "r", Bytes{7}, {}, true, 300, -1}), request);
    // Decoding and encoding again has to give the same bytes, so a field lost on either way would
    // show.
    EXPECT_EQ(MPKSerializer::Serialize(MPKSerializer::Deseralize<MessageRequest>(request)), request);

    // Records of other lengths are still read: one with more fields gives up those that are known,
    // and one with fewer leaves the rest unset.
    const auto longer = MPKSerializer::Deseralize<MessageResponse>(
        {0x97, 0x01, 0xc0, 0xc0, 0xc0, 0xc3, 0x91, 0x92, 0xa1, 'u', 0x09, 0x80});
    EXPECT_EQ(longer.RemainingTime.value().at(0).Time, 9);
    const auto shorter = MPKSerializer::Deseralize<MessageResponse>({0x93, 0x05, 0xc0, 0xc0});
    EXPECT_TRUE(shorter.EventId == 5 && !shorter.Status && !shorter.RemainingTime);

    // Input that is no record, an empty one included, gives an empty result and does not throw.
    for (const Bytes& bad : {Bytes{}, Bytes{0xc0}, Bytes{0x91, 0xa0}, Bytes{0xdd, 0xff, 0xff, 0xff, 0xff}}) {
        EXPECT_FALSE(MPKSerializer::DeseralizeClass<MessageResponse>(bad));
    }
}

TEST_F(HubTest, CallsCarryTheirMethodIds) {
    const std::pair<void (IGameHub::*)(IGameHub::Request, IGameHub::Done), std::int32_t> calls[] = {
        {&IGameHub::LeaveAsync, 1368362116},
        {&IGameHub::SendMessageDeliveryOutComeAsync, -195228002},
        {&IGameHub::SendMessageDeliverySlected, 417080138},
        {&IGameHub::SendMessageRematchConfomation, 1054923695},
        {&IGameHub::SendMessageConnectReMatch, 1085963166},
    };
    for (const auto& [call, methodId] : calls) {
        (client->FireAndForget().*call)({}, {});
        EXPECT_EQ(invoker->last.methodId, methodId);
        // Nobody waits for these calls, and the call id 0 says so.
        EXPECT_EQ(invoker->last.callId, 0);
    }
    // The path is still the one from Connect, since the calls above went over the open stream and
    // opened no other.
    EXPECT_EQ(invoker->call.path, "IGameHub/Connect");
    EXPECT_THROW(client->FireAndForget().Dispose(), std::logic_error);
}

TEST_F(HubTest, AWaitingCallEndsOnceWithItsResponseOrTheEndOfTheStream) {
    const Completion<MessageResponse> note{
        this, [this](const Result<MessageResponse>& result) { heard += result.value ? "answered;" : "failed;"; }};
    client->JoinAsync({}, note);
    const HubFrame response{invoker->last.callId, -733403293, MPKSerializer::Serialize(MessageResponse{})};
    // The right call id with a foreign method id must not end the wait. The matching frame ends
    // it, and its repetition finds nobody waiting, so there is one "answered".
    invoker->Deliver({response.callId, 1, response.body});
    EXPECT_EQ(heard, "");
    invoker->Deliver(response);
    invoker->Deliver(response);

    // This call is still open when the stream closes. It has to fail first, and only then is the
    // disconnect reported.
    client->FirstTimeJoinAsync({}, note);
    client->WaitForDisconnect({this, [this] { heard += "gone;"; }});
    invoker->close();
    EXPECT_EQ(heard, "answered;failed;gone;");
}

TEST_F(HubTest, BroadcastsGoToTheCallbackOfTheirMethodId) {
    invoker->Deliver({0, -1297457280, MPKSerializer::Serialize(MessageResponse{1, "ann"})});
    invoker->Deliver({0, 2026050135, {0xa2, 'h', 'i'}});
    // The last two frames have a method id without a callback and a body that is no record.
    // Neither reaches the receiver, and the two together leave a single log entry.
    invoker->Deliver({0, 12345, {0xc1}});
    invoker->Deliver({0, -1297457280, {0xc0}});
    EXPECT_EQ(heard, "join ann;chat hi;log;");
}

TEST_F(HubTest, AServiceCopyReplacesOneSettingAndKeepsTheRest) {
    const GameServiceClient service(invoker, {},
                                    {[](CallInvoker::Call& call) { call.options.headers["by"] = "filter"; }});
    // Each With call answers a changed copy, so the settings add up along the chain. The two
    // headers are the one given here and the one the filter adds.
    service.WithHost("far").WithDeadline(5).WithHeaders({{"a", "b"}}).SendReportAsync("x", {});
    EXPECT_EQ(invoker->call.path + " " + invoker->call.host, "IGameService/SendReportAsync far");
    EXPECT_EQ(invoker->call.options.deadline, 5);
    EXPECT_EQ(invoker->call.options.headers.size(), 2U);
    EXPECT_EQ(invoker->last.body, (Bytes{0xa1, 'x'}));
    // The service itself was not touched by the copies, so the host set on them is absent from its
    // own call.
    service.GenerateException("x", {});
    EXPECT_EQ(invoker->call.host, "");
}

TEST(GameServerPackets, KnownEncodings) {
    proto::ResponseGameState state;
    state.set_over(1);
    state.add_deliveryoutcomelistofaover(4);
    state.add_deliveryoutcomelistofaover(6);
    EXPECT_EQ(NetworkUtility::GetProtobufByte(GetResponseDelivery(state)), "\x08\x01\x30\x04\x30\x06");
    // The suffix s keeps the zero bytes; a plain literal would end at the first one.
    EXPECT_EQ(NetworkUtility::ReceivedMessage("\x2d\x00\x00\x80\x3f"s).opponentreconnectingtimeremaining(), 1.0F);
    EXPECT_EQ(NetworkUtility::Serialize(nullptr), "\0"s);
    // The same unreadable bytes give an empty result here, but an exception from ReceivedMessage.
    EXPECT_FALSE(NetworkUtility::Deseralize<proto::Minimize>("\xff"));
    EXPECT_THROW(NetworkUtility::ReceivedMessage("\xff"), std::runtime_error);
    // 258 is 1 * 256 + 2, with the highest byte first. The way back is signed, so the bytes below
    // give -2.
    EXPECT_EQ(NetworkUtility::IntToBytesBigEndian(258), (std::array<std::uint8_t, 4>{0, 0, 1, 2}));
    EXPECT_EQ(NetworkUtility::BytesToIntBigEndian(Bytes{0xff, 0xff, 0xff, 0xfe}), -2);
}

}  // namespace
}  // namespace brix::hub

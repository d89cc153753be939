/*
 * Drives the request builders from the dashboard of a veteran account and checks both directions
 * of the link. The scripted backend records each request it receives; a test can silence it for
 * one event and deliver its own reply, built by Answer, at a chosen moment. Handlers from Collect
 * gather what the game makes of these replies. The last tests cover the development tools, the
 * quest test screen and the text form of records.
 */
#include <random>

#include "BackendTest.h"
#include "content/screens/ScreenCatalogue.h"
#include "content/screens/account/QuestTestScreen.h"
#include "game/backend/gateway/HalvaneApiWrapper.h"
#include "game/backend/harness/TestingDone.h"
#include "game/backend/harness/TestingServer.h"
#include "game/backend/model/HalvServerDataCache.h"
#include "game/backend/records/TextRecords.h"
#include "game/backend/records/ValueRecords.h"
#include "game/frame/scenes/SceneNames.h"
#include "game/frame/screens/ScreenManager.h"
#include "game/frame/startup/ProjectSetting.h"
#include "playtest/Observations.h"
#include "proto/match.pb.h"

namespace brix {
namespace {

using enum ApiEventID;
using namespace std::string_literals;
using testing::ElementsAre;

constexpr const HalvServerApi& API = HalvaneApiWrapper::API;

class Gateway : public BackendTest {
protected:
    Gateway() { LaunchAsVeteran(); }

    ReplyHandler Collect() {
        return Unowned([this](const Reply& reply) { replies.push_back(reply); });
    }

    /// A successful reply to the last request.
    proto::GatewayResponse Answer() {
        // Needs at least one recorded request. It copies the id and the event of the last one, so
        // a test must call it before it sends anything else that would become the last.
        proto::GatewayResponse reply;
        reply.set_requestid(backend.requests.back().requestid());
        reply.set_eventid(backend.requests.back().eventid());
        reply.set_status(true);
        return reply;
    }

    static bool IsConnected() { return HalvaneApiWrapper::Instance->IsClientConnected(); }

    std::vector<Reply> replies;
};

// Compares the exact bytes of each payload. In the quest case, the argument 0 is left out, 300
// becomes ac 02 (44 + 2 * 128), and -1 takes ten bytes because protobuf extends its sign to 64
// bits.
TEST_F(Gateway, BuildersPutTheirArgumentsOnTheWireInTagOrder) {
    struct Case {
        RequestCallback request;
        int service;
        int event;
        std::string payload;
    };
    // Some literals are split because a hex escape takes in every hex digit that follows: \x01
    // directly before a d would be read as one byte, 1d. The s suffix keeps the zero byte at the
    // end of its literal, which a plain C string would lose. The country shows that a letter
    // outside ASCII becomes a single question mark, even though it takes two bytes in UTF-8.
    for (Case sample : {
             Case{API.Configuration.RequestCurrentServerTime(), 1, 1, ""},
             Case{API.Auth.RequestCheckAcountExist("p", 7, "d", "e"), 2, 113,
                  "\x0a\x01p\x12\x01"
                  "d\x1a\x03"
                  "d|0\x20\x07\x2a\x01"
                  "e"},
             Case{API.Auth.RequestCheckAcountExist("p", 0, "", ""), 2, 113, "\x0a\x01p"},
             Case{API.Quest.RequestClaimQuestInfo(true, 0, 300, -1, 5), 5, 80,
                  "\x08\x01\x18\xac\x02\x20\xff\xff\xff\xff\xff\xff\xff\xff\xff\x01\x28\x05"},
             Case{API.Resources.RequestAddCoins(1LL << 35), 5, 82, "\x08\x80\x80\x80\x80\x80\x01"},
             Case{API.SocialHub.RequestFbInfoUpdate({"x", ""}), 4, 39, "\x0a\x01x\x0a\x00"s},
             Case{API.UserInfo.RequestUpdateUserCountry("Türkiye"), 5, 100, "T?rkiye"},
         }) {
        // Setting the handler is what sends the request, and it goes out at once, so the next line
        // can read it. A null handler is allowed.
        sample.request.OnReceiveByteResponse(nullptr);
        const proto::GatewayRequest& sent = backend.requests.back();
        EXPECT_EQ(std::tuple(sent.serviceid(), sent.eventid(), sent.message(), sent.requesttimeout(), sent.uniqueid()),
                  std::tuple(sample.service, sample.event, sample.payload, 6, ""));
    }
    // Only a reliable request carries a unique id; the cases above expect it to be empty. It ends
    // with the player's RelationshipId and the request's own id.
    API.UserInfo.RequestName().EnableReliable().OnReceiveByteResponse(nullptr);
    EXPECT_THAT(backend.requests.back().uniqueid(),
                testing::MatchesRegex("[-_A-Za-z0-9]{10}_" + std::to_string(ApiConfig::RelationshipId) + "_" +
                                      backend.requests.back().requestid()));
}

// The backend stays silent, so a request can end only by the test's reply, by the deadline or by a
// cancel. A reply after 6.5 seconds still counts and one after 7.2 is too late, although the
// request itself states a timeout of 6. A cancelled request reports the same "Timeout" as a late
// one.
TEST_F(Gateway, AHandlerIsCalledExactlyOnce) {
    backend.faults = {{GET_NAME, ScriptedBackend::Fault::StaysSilent}};
    struct Case {
        double replyAfter;
        bool cancels;
        ErrorType expected;
    };
    for (const Case sample :
         {Case{6.5, false, ErrorType::NONE}, {7.2, false, ErrorType::CLIENT}, {1, true, ErrorType::CLIENT}}) {
        replies.clear();
        const RequestCallback request = API.UserInfo.RequestName().OnReceiveStringResponse(Collect());
        if (sample.cancels) request.CancelRequest();
        Wait(sample.replyAfter);
        proto::GatewayResponse reply = Answer();
        // Both payload fields are filled to show that a string handler receives the text and not
        // the bytes.
        reply.set_message("bytes");
        reply.set_messagestring("text");
        backend.Deliver(reply);
        // The repeated reply, the eight seconds of waiting and the late cancel each offer a
        // finished request another chance to call its handler.
        backend.Deliver(reply);
        Wait(8);
        request.CancelRequest();
        ASSERT_EQ(replies.size(), 1);
        EXPECT_EQ(replies[0].errorType, sample.expected);
        EXPECT_EQ(replies[0].status ? replies[0].payload : replies[0].message,
                  sample.expected == ErrorType::NONE ? "text" : "Timeout");
    }
}

TEST_F(Gateway, RequestsWaitInOrderForANewConnectionAndKeepTheirDeadline) {
    // After this long without traffic the connection is closed, and the player is not told.
    Wait(181);
    ASSERT_FALSE(IsConnected());
    EXPECT_FALSE(observe::ShowsText("No Connection"));

    // From here the test decides when the connection opens, by delivering the event itself.
    // GET_NAME is silenced so that its only possible reply is the timeout.
    backend.onConnect.reset();
    backend.faults = {{GET_NAME, ScriptedBackend::Fault::StaysSilent}};
    API.UserInfo.RequestName().OnReceiveByteResponse(Collect());
    API.SocialHub.RequestTop10Leaderboard().OnReceiveByteResponse(nullptr);
    API.Configuration.RequestCurrentServerTime().OnReceiveByteResponse(nullptr);
    Wait(4);
    backend.Deliver({0, LinkEvent::Kind::Opened});
    // 4 + 3.2 seconds is 7.2 since the request was made, which is past the deadline. Were the
    // deadline counted from the opening of the connection, only 3.2 seconds would have passed and
    // no reply would be there yet.
    Wait(3.2);
    EXPECT_THAT(backend.Events(), ElementsAre(GET_NAME, REQUEST_TOP_10_LEADERBOARD, CURRENT_TIME));
    EXPECT_EQ(replies.size(), 1);
}

TEST_F(Gateway, TheKeyCClosesTheConnectionOnlyInADevelopmentBuild) {
    // The ordinary build has to come first, because the development build closes the connection
    // that it needs.
    for (const bool isDevelopment : {false, true}) {
        ProjectSetting::enableDebugDefine = isDevelopment;
        game->Run("key C");
        Wait(0.2);
        EXPECT_NE(IsConnected(), isDevelopment);
    }
}

TEST_F(Gateway, MaintenanceIsReadFromRepliesThatDoNotInterruptPlay) {
    proto::ProtoMaintainenceInfo maintenance;
    maintenance.set_ismaintainenceon("1");
    // The notice must stay away for the first two events and appear for GET_NAME. That one comes
    // last, since a notice already on screen would spoil the checks after it.
    for (const ApiEventID event : {REQUEST_GAME_OVER, REQUEST_SYNC_OFFLINE_PROGRESS, GET_NAME}) {
        backend.faults = {{event, ScriptedBackend::Fault::StaysSilent}};
        RequestCallback(ServiceEventID::DATABASE, event).OnReceiveByteResponse(nullptr);
        proto::GatewayResponse reply = Answer();
        reply.set_maintainencemessage(maintenance.SerializeAsString());
        backend.Deliver(reply);
        Wait(1);
        EXPECT_EQ(observe::ShowsText("00H:01M"), event == GET_NAME);
    }
}

TEST_F(Gateway, RandomTruncatedAndOversizedFramesHarmNothing) {
    backend.faults = {{GET_NAME, ScriptedBackend::Fault::StaysSilent}};
    API.UserInfo.RequestName().OnReceiveByteResponse(Collect());
    // The fixed seed gives the same frames in each run, so a failure can be repeated.
    std::mt19937 random(1);
    const std::string valid = Answer().SerializeAsString();
    // A frame of four megabytes, a valid reply without its last byte, and an empty frame. The 2000
    // random ones that follow are 0 to 39 bytes long.
    std::vector<std::string> frames{std::string(4 << 20, '\x0b'), valid.substr(0, valid.size() - 1), ""};
    for (int count = 0; count < 2000; ++count) {
        std::string& frame = frames.emplace_back(random() % 40, '\0');
        for (char& byte : frame) byte = static_cast<char>(random());
    }
    for (const std::string& frame : frames) backend.Deliver({0, LinkEvent::Kind::Binary, frame});
    Wait(1);
    EXPECT_TRUE(replies.empty());
    // The real reply still has to reach its handler, which shows that the request stayed pending
    // through all the frames. The two waits stay well within its deadline, so a timeout cannot be
    // the reply that is counted.
    backend.Deliver(Answer());
    Wait(1);
    EXPECT_EQ(replies.size(), 1);
    EXPECT_EQ(observe::SceneName(), kDashboardScene);
}

TEST_F(Gateway, TheDevelopmentToolsSendTheirRequests) {
    for (const std::string_view name : TestingServer::OperationNames()) {
        const std::size_t before = backend.requests.size();
        EXPECT_TRUE(TestingServer::Run(name));
        // Each tool sends exactly one request as soon as it is run, except GetCountry, which sends
        // none.
        EXPECT_EQ(backend.requests.size() - before, name == "GetCountry" ? 0 : 1) << name;
    }
    // The second run of this tool, after the one in the loop, so that two session ids can be
    // compared. They must differ, and matchmaking gets a timeout of 21 seconds where ordinary
    // requests have 6.
    TestingServer::Run("RequestMatchMaking");
    EXPECT_EQ(backend.requests.back().requesttimeout(), 21);
    const auto matches = backend.Sent<proto::RequestMatchMakingProto>(REQUEST_MATCHMAKING);
    EXPECT_EQ(matches.at(0).matchmakinguserinfo().sessionid().size(), 36);
    EXPECT_NE(matches.at(0).matchmakinguserinfo().sessionid(), matches.at(1).matchmakinguserinfo().sessionid());
    // Longer than the 21 seconds of matchmaking, so that requests still open have ended before the
    // list is cleared.
    Wait(30);

    backend.requests.clear();
    // One call sets off a chain of three requests, and their order matters.
    TestingDone::RequestCheckAccountExist();
    Wait(1);
    EXPECT_THAT(backend.Events(), ElementsAre(CHECK_ACOUNT_EXIST_NEW, AUTH, MIGRATION));
}

TEST_F(Gateway, TheQuestTestScreenSendsOnlyADayThatExists) {
    RegisterQuestTestScreen();
    RegisterScreen(Screen::DashboardUi, [] {});
    {
        const BuildScope building;
        AddScreenCanvas("Canvas", Screen::DashboardUi);
    }
    // Sets run from 1 to 5 and days from 1 to 7. The first four pairs break one of these limits or
    // are not a number, and only the last may be sent. The screen closes in either case.
    for (const auto& [set, day] : {std::pair{"0", "1"}, {"6", "1"}, {"1", "8"}, {"x", "1"}, {"5", "7"}}) {
        Wait(0.5);
        ScreenManager::Instance->ChangeScreen(Screen::QuestQAVisual, ScreenType::Additive, false);
        ASSERT_TRUE(Shows("Quest Test"));
        Wait(0.5);
        for (const auto& [field, text] : {std::pair{"SetId", set}, {"DayId", day}}) {
            game->Tap(field);
            game->Run("type "s + text);
        }
        Tap("Enter");
        Wait(0.5);
        EXPECT_FALSE(observe::ShowsText("Quest Test"));
    }
    const auto sent = backend.Sent<proto::RequestUpdateQuestInfo>(REQUEST_UPDATE_QUEST_FOR_QA);
    ASSERT_EQ(sent.size(), 1);
    // The screen counts from 1 and the request from 0, so set 5 and day 7 are sent as 4 and 6.
    EXPECT_EQ(std::pair(sent[0].setid(), sent[0].dayid()), std::pair(4, 6));
}

// The JSON keys are the field names exactly as they are spelled in the records, so renaming a
// field changes the format.
TEST(TextRecords, AreWrittenUnderTheirFieldNamesInOrder) {
    const records::BundlePackReq pack{7, "p", {{"hat", "rare", "3", "gems", 20}}, "5", "99"};
    const std::string json = HalvNetSerializer::GetJson(pack);
    EXPECT_EQ(json, R"({"rID":7,"playerId":"p","PurchasingItemList":[{"PurchaseType":"hat","rarity":"rare","id":"3",)"
                    R"("resourceType":"gems","purchaseAmmount":20}],"coins":"5","timeStamp":"99"})");
    EXPECT_EQ(HalvNetSerializer::GetJsonStruct<records::BundlePackReq>(json)->PurchasingItemList.at(0).purchaseAmmount,
              20);
    // The wrong kind of root, a wrong type in a field and very deep nesting must all give an empty
    // result rather than an exception or a crash.
    for (const std::string& bad : {""s, "[]"s, "7"s, R"({"rID":"seven"})"s, std::string(100000, '[')}) {
        EXPECT_FALSE(HalvNetSerializer::GetJsonStruct<records::BundlePackReq>(bad));
    }
    EXPECT_EQ((records::RequestCups{1, "p", "2", "3", "A", "B"}.ToString()),
              " playerTeam:A opponentTeam:BmatchNumber: 2 noOfDays: 3");
}

}  // namespace
}  // namespace brix

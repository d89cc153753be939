/*
 * Drives the gateway service of an in-memory server: the tests hand it protobuf envelopes directly
 * and read the replies that a recording peer has queued. Ask sends one request and takes the
 * oldest queued frame as its reply, Get also demands success and unpacks the inner message, and
 * helpers such as SignUp, Check and Play build on these two. Searches for a match bypass them,
 * because their answers can come later and go to separate peers. On a fresh data folder accounts
 * are numbered 1, 2, 3 in order of sign-up, and several tests rely on that. The last test reads
 * the quest table itself, without a server.
 */
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <set>

#include "ServerTest.h"
#include "proto/match.pb.h"

namespace brix::server {
namespace {

using namespace proto;
using enum ApiEventID;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class GatewayTest : public ServerTest {
protected:
    // Looks the service up on each call, because Restart replaces the server and a kept reference
    // would dangle.
    Service& Gateway() { return *server->ServiceAt("/"); }

    // Reads the reply right after OnMessage returns, so the service must have answered by then;
    // with nothing queued, Take throws. The expected "7" is the request id that Envelope writes.
    // The status is left to the caller, so this also suits requests that should be refused.
    GatewayResponse Ask(ApiEventID event, int rid, const std::string& payload = "") {
        Gateway().OnMessage(peer, Envelope(event, rid, payload));
        const auto reply = Parse<GatewayResponse>(peer.Take());
        EXPECT_EQ(reply.requestid(), "7");
        EXPECT_EQ(reply.eventid(), static_cast<int>(event));
        return reply;
    }

    // A failed status marks the test as failed but does not stop it; the message is still parsed.
    template <class Reply>
    Reply Get(ApiEventID event, int rid, const std::string& payload = "") {
        const GatewayResponse reply = Ask(event, rid, payload);
        EXPECT_TRUE(reply.status()) << reply.erromessage();
        return Parse<Reply>(reply.message());
    }

    // Returns the account's rid, for a new player id as well as for one that signed up before.
    // AUTH goes out with rid 0, as the caller has none yet. Trophies come from one reported game,
    // so they bring along the match stats that Play sends.
    int SignUp(const std::string& playerId, int trophies = 0) {
        ProtoRequestAuth auth;
        auth.set_playerid(playerId);
        const int rid = Get<protoResponseAuth>(AUTH, 0, auth.SerializeAsString()).rid();
        if (trophies > 0) Play(rid, trophies);
        return rid;
    }

    ProtoResponseAccountExist Check(const std::string& playerId) {
        ProtoRequestAccountExist check;
        check.set_playerid(playerId);
        check.set_deviceid("device");
        check.set_emailid("mail");
        return Get<ProtoResponseAccountExist>(CHECK_ACOUNT_EXIST_NEW, 0, check.SerializeAsString());
    }

    ProtoPlayerInformationResponse Info(int rid) {
        return Get<ProtoPlayerInformationResponse>(PLAYER_INFORMATION, rid);
    }

    ProtoPurchasingItem Jerseys(int rid) {
        return Get<ProtoInventoryItems>(INVENTORY_ITEMS, rid).purchasingitem().jersey();
    }

    // Reports one finished game. The stats are the same in each report, 3 matches overall and 2 in
    // the season, so a test can tell later which of them a new season resets.
    ResponseGameOver Play(int rid, int trophies, const PrototQuestInfo& quests = {}) {
        RequestGameOver report;
        report.set_rewardtrophy(trophies);
        report.mutable_protoupdateplayerstats()->set_matches_completed("3");
        report.mutable_protoupdateplayerstats()->set_season_matches_completed("2");
        *report.mutable_prototquestinfo() = quests;
        return Get<ResponseGameOver>(REQUEST_GAME_OVER, rid, report.SerializeAsString());
    }

    // Marks the quest as done in a local copy only; the server learns of it when the result is
    // passed to Play. The copy must come from the current day, since progress on an earlier day's
    // quests no longer counts.
    PrototQuestInfo WithFirstQuestDone(int rid) {
        PrototQuestInfo quests = Info(rid).questinfo();
        quests.mutable_dailyquest()->mutable_questlistproto(0)->set_currentcount(99);
        return quests;
    }

    // Number 0 selects the weekly quest. The 5000 trophies are only what the client asks for: the
    // tests expect 2, 4 or 100 to be paid, so the amount has to come from the server.
    bool Claim(int rid, int number) {
        RequestClaimQuest claim;
        claim.set_isitweeklyquest(number == 0);
        claim.set_questnumber(number);
        claim.set_rewardedtrophies(5000);
        return Get<ResponseClaimQuest>(CLAIM_QUEST_INFO, rid, claim.SerializeAsString()).isclaimquestsuccessfull();
    }

    // Fills in coins and a level whatever the mode, so a test can see whether the mode limits what
    // the server takes over.
    static std::string Progress(ProgressUpdateMode mode, int coins, int stars) {
        RequestUpdateGameProgress upload;
        upload.set_updatemode(static_cast<int>(mode));
        upload.mutable_offlinegameprogress()->set_coins(coins);
        LevelInfo& level = *upload.mutable_offlinegameprogress()->add_levelinfo();
        level.set_id(4);
        level.set_star(stars);
        return upload.SerializeAsString();
    }

    // Does not read an answer, because it may come only when an opponent turns up or time runs
    // out. The name carries the rid, so account 2 appears as P2.
    void Search(RecordingPeer& from, int rid) {
        RequestMatchMakingProto search;
        search.mutable_matchmakinguserinfo()->mutable_protoplayershortinfo()->set_name("P" + std::to_string(rid));
        Gateway().OnMessage(from, Envelope(REQUEST_MATCHMAKING, rid, search.SerializeAsString()));
    }

    static ResponseMatchMakingProto Outcome(RecordingPeer& from) {
        return Parse<ResponseMatchMakingProto>(Parse<GatewayResponse>(from.Take()).message());
    }

    // The connection behind Ask. A frame left unread here would be taken for the reply to the next
    // Ask.
    RecordingPeer peer;
};

TEST_F(GatewayTest, ANewAccountIsCompleteAndItsIdsAreEchoed) {
    const auto unknown = Check("ann");
    EXPECT_FALSE(unknown.isexist());
    EXPECT_EQ(unknown.playerid() + unknown.deviceid() + unknown.emailid(), "anndevicemail");

    const int rid = SignUp("ann");
    // Authenticating again with the same player id leads to the same account instead of making
    // another.
    EXPECT_EQ(SignUp("ann"), rid);
    EXPECT_EQ(Check("ann").rid(), rid);
    const auto info = Info(rid);
    EXPECT_EQ(info.teamconf().tmchar_size(), 8);
    EXPECT_EQ(info.teamconf().field_size(), 6);
    EXPECT_EQ(info.questinfo().dailyquest().questlistproto_size(), 4);
    EXPECT_EQ(info.questinfo().weeklyquest().questlistproto_size(), 1);
    EXPECT_EQ(info.questinfo().dailystreak(), 1);
    EXPECT_EQ(info.playerstats().seasontossloss(), "0");
    EXPECT_EQ(info.seasoninfo().protoweekinfo_size(), 4);
    EXPECT_EQ(info.seasoninfo().lasttimeplayedseasonid(), -1);
    EXPECT_EQ(info.leaguepromotionrewardinfo().top10rewardid(), "-1");
    EXPECT_EQ(info.protobigleaderboardinfo().myrank().rank(), "1");
    EXPECT_EQ(nlohmann::json::parse(info.oldrefferalcodestats())["is_already_referred"], 0);
    EXPECT_EQ(Jerseys(rid).selectedid(), "0");
}

TEST_F(GatewayTest, UploadsChangeOnlyTheirOwnFieldsAndSurviveARestart) {
    const int rid = SignUp("ann");
    // ALL stores 100 coins and 1 star. LEVELS then sends 0 coins and 9 stars: the coins stay at
    // 100 and the stars are cut to 3. ENERGY sends 0 for both and must change neither.
    Ask(REQUEST_SYNC_OFFLINE_PROGRESS, rid, Progress(ProgressUpdateMode::ALL, 100, 1));
    Ask(REQUEST_SYNC_OFFLINE_PROGRESS, rid, Progress(ProgressUpdateMode::LEVELS, 0, 9));
    Ask(REQUEST_SYNC_OFFLINE_PROGRESS, rid, Progress(ProgressUpdateMode::ENERGY, 0, 0));
    Ask(UPDATE_COUNTRY, rid, "India");
    UpdateTeamConfigurationRequestProto edit;
    // Copying through the wire form works even where the two messages declare different types for
    // the configuration.
    edit.mutable_teamconf()->ParseFromString(Info(rid).teamconf().SerializeAsString());
    edit.mutable_teamconf()->mutable_field(0)->set_p("12");
    EXPECT_TRUE(Ask(UPDATE_TEAM_CONFIGURATION, rid, edit.SerializeAsString()).status());
    // The edit to 18 is refused and must leave the accepted 12 in place, which is read back after
    // the restart.
    edit.mutable_teamconf()->mutable_field(0)->set_p("18");
    EXPECT_FALSE(Ask(UPDATE_TEAM_CONFIGURATION, rid, edit.SerializeAsString()).status());

    // Only the data folder links the old server to the new one, so what is read from here on must
    // have been stored.
    Restart();
    const OfflineGameProgress progress = Check("ann").offlinegameprogress();
    EXPECT_EQ(progress.coins(), 100);
    EXPECT_EQ(progress.levelinfo(0).star(), 3);
    EXPECT_EQ(Info(rid).userinfo().country(), "India");
    EXPECT_EQ(Info(rid).teamconf().field(0).p(), "12");
}

TEST_F(GatewayTest, EveryReplyTellsOfMaintenanceUntilItEnds) {
    options.maintenanceUntil = static_cast<std::int64_t>(now) + 60;
    options.minVersion = 9;
    Restart();
    // BadFramesChangeNoAccount expects CHEST_SLOT to be refused, so this shows that even such a
    // reply carries the maintenance notice.
    const auto during = Parse<ProtoMaintainenceInfo>(Ask(CHEST_SLOT, 0).maintainencemessage());
    EXPECT_EQ(during.ismaintainenceon(), "1");
    EXPECT_EQ(during.liveversioncode(), 9);
    // Puts the clock exactly on the end moment, which no longer counts as maintenance.
    Pass(60);
    EXPECT_EQ(Get<ProtoMaintainenceInfo>(MAINTAINENCE, 0).ismaintainenceon(), "0");
}

TEST_F(GatewayTest, BadFramesChangeNoAccount) {
    const int rid = SignUp("ann", 2);
    Ask(REQUEST_SYNC_OFFLINE_PROGRESS, rid, Progress(ProgressUpdateMode::ALL, 100, 2));
    // Serialized replies are compared whole, so a change to any field they carry shows. The clock
    // stands still in this test, so time cannot alter them.
    const auto snapshot = [&] { return Info(rid).SerializeAsString() + Check("ann").SerializeAsString(); };
    const std::string before = snapshot();

    // These three envelopes are well formed but must be refused for their content; the last one
    // carries a country that is not valid UTF-8.
    EXPECT_FALSE(Ask(REQUEST_SYNC_OFFLINE_PROGRESS, 0, Progress(ProgressUpdateMode::ALL, 1, 1)).status());
    EXPECT_FALSE(Ask(CHEST_SLOT, rid).status());
    EXPECT_FALSE(Ask(UPDATE_COUNTRY, rid, "\xff\xfe").status());
    for (const ApiEventID event : {AUTH, UPDATE_NAME, UPDATE_COUNTRY, UPDATE_TEAM_CONFIGURATION, REQUEST_GAME_OVER,
                                   REQUEST_SYNC_OFFLINE_PROGRESS, REQUEST_ADD_TROPHIES, REQUEST_MATCHMAKING}) {
        const std::string whole = Envelope(event, rid, Progress(ProgressUpdateMode::ALL, 1, 1));
        // Sends each proper prefix, from empty to one byte short, but not the whole frame. A cut
        // that falls between two fields still parses as protobuf, with the lost fields at their
        // defaults, so some of these frames get past the parser.
        for (std::size_t size = 0; size < whole.size(); ++size) Gateway().OnMessage(peer, whole.substr(0, size));
    }
    // The fixed seed repeats the same noise on every run, in frames of 0 to 39 bytes.
    std::mt19937 random(1);
    for (int i = 0; i < 5000; ++i) {
        std::string noise(random() % 40, '\0');
        for (char& byte : noise) byte = static_cast<char>(random());
        Gateway().OnMessage(peer, noise);
    }
    // The frames above may have queued replies, and the next Ask would take the oldest of them for
    // its own.
    peer.frames.clear();
    EXPECT_EQ(snapshot(), before);
}

TEST_F(GatewayTest, TwoDifferentPlayersGetOneRoomAndOneToss) {
    const int ann = SignUp("ann");
    const int bob = SignUp("bob");
    RecordingPeer annsPhone, bobsPhone;
    Search(annsPhone, ann);
    // Searching twice must not match Ann with herself. Exactly one frame comes before Bob arrives,
    // saying that no match was found, while a search stays open: the next frame on this phone is
    // the match.
    Search(annsPhone, ann);
    EXPECT_FALSE(Outcome(annsPhone).ismatchfound());

    Search(bobsPhone, bob);
    const auto forAnn = Outcome(annsPhone);
    const auto forBob = Outcome(bobsPhone);
    EXPECT_TRUE(forAnn.ismatchfound());
    EXPECT_EQ(forAnn.roomid(), forBob.roomid());
    EXPECT_NE(forAnn.isplayerismaster(), forBob.isplayerismaster());
    // Each side is told about the other, and Bob has rid 2. Both new accounts wear jersey 0, so
    // the opponent is shown in 1 to tell them apart.
    EXPECT_EQ(forAnn.protoplayershortinfo().name(), "P2");
    EXPECT_EQ(forAnn.protoplayershortinfo().jersy(), "1") << "both wear the same";
    EXPECT_EQ(forBob.teamconfiguration().field_size(), 6);
}

TEST_F(GatewayTest, APlayerWhoCancelsOrGoesAwayIsNotMatched) {
    const int ann = SignUp("ann");
    const int bob = SignUp("bob");
    for (const bool cancels : {true, false}) {
        RecordingPeer annsPhone, bobsPhone;
        Search(annsPhone, ann);
        // Ann cancels through the fixture's peer and not through the phone she searched from, so
        // the cancellation has to go by account. The cast gives both branches the type void, as
        // the conditional operator needs.
        cancels ? void(Ask(REQUEST_CANCEL_MATCHMAKING, ann)) : Gateway().OnGone(annsPhone);
        Search(bobsPhone, bob);
        // A search stays silent for 19 seconds and ends without a match at 20.
        Pass(19);
        EXPECT_TRUE(bobsPhone.frames.empty());
        Pass(1);
        EXPECT_FALSE(Outcome(bobsPhone).ismatchfound());
    }
}

TEST_F(GatewayTest, AQuestPaysOnceAndTheStreakFollowsTheDaysPlayed) {
    const int rid = SignUp("ann");
    const PrototQuestInfo firstDay = WithFirstQuestDone(rid);
    // So far the quest is done only in the local copy, so the server must refuse.
    EXPECT_FALSE(Claim(rid, 1));
    Play(rid, 0, firstDay);
    EXPECT_TRUE(Claim(rid, 1));
    // Reporting the same finished quest again must not make it payable a second time.
    Play(rid, 0, firstDay);
    EXPECT_FALSE(Claim(rid, 1));
    EXPECT_EQ(Info(rid).trophies(), 2);

    Pass(kDay);
    // Yesterday's quests arrive a day late, and their count of 99 must not carry over to the new
    // day's quest.
    EXPECT_EQ(Play(rid, 0, firstDay).prototquestinfo().dailyquest().questlistproto(0).currentcount(), 0);
    Play(rid, 0, WithFirstQuestDone(rid));
    EXPECT_TRUE(Claim(rid, 5));
    // The first day pays 2 and the second day in a row pays double, 4, which makes 6.
    EXPECT_EQ(Info(rid).trophies(), 2 + 2 * 2);
    // This skips a whole day without play, so the streak falls back to 1 instead of growing to 3.
    Pass(2 * kDay);
    EXPECT_EQ(Info(rid).questinfo().dailystreak(), 1);
}

TEST_F(GatewayTest, PromotionsAndSeasonRewardsAreAnnouncedOnceAndWorn) {
    const int strong = SignUp("strong", 30);
    // There are eleven accounts in all, so exactly one, the weak one with a single trophy, ends
    // outside the top ten.
    for (int i = 0; i < 9; ++i) SignUp("middling" + std::to_string(i), 5);
    const int weak = SignUp("weak", 1);

    Pass(kWeek);
    auto info = Info(strong);
    EXPECT_EQ(info.seasoninfo().currentplayerleague(), 1);
    EXPECT_EQ(info.seasoninfo().currentweek(), 1);
    EXPECT_EQ(info.seasoninfo().lasttimeplayedweekid(), 0);
    EXPECT_EQ(info.leaguepromotionrewardinfo().promotedleague(), 1);
    EXPECT_EQ(info.leaguepromotionrewardinfo().promotionrewardid(), "1");
    // The first read after the week's end announced the promotion and noted the new week as
    // played. The second therefore finds week 1 as the last one played, and -1 for no reward.
    info = Info(strong);
    EXPECT_EQ(info.seasoninfo().lasttimeplayedweekid(), 1);
    EXPECT_EQ(info.leaguepromotionrewardinfo().promotionrewardid(), "-1");
    EXPECT_EQ(Info(weak).seasoninfo().currentplayerleague(), 0);

    // A season has four weeks. One has passed and the offset adds three, which leads into season
    // 1.
    options.clockOffset = 3 * kWeek;
    Restart();
    info = Info(strong);
    EXPECT_EQ(info.seasoninfo().currentseasonid(), 1);
    EXPECT_EQ(info.seasoninfo().lasttimeplayedseasonid(), 0);
    EXPECT_EQ(info.leaguepromotionrewardinfo().top10rewardid(), "5");
    EXPECT_EQ(info.protobigleaderboardinfo().myrank().trophies(), "0");
    // This joins strings and adds no numbers: "3" matches overall are kept, and "0" are left in
    // the new season.
    EXPECT_EQ(info.playerstats().matches_completed() + info.playerstats().season_matches_completed(), "30");
    // Jersey 0 is there from the start, 1 came with the promotion and 5 with the top ten place;
    // the newest is worn.
    EXPECT_THAT(Jerseys(strong).id(), ElementsAre(0, 1, 5));
    EXPECT_EQ(Jerseys(strong).selectedid(), "5");
    EXPECT_EQ(Info(weak).leaguepromotionrewardinfo().promotionrewardid(), "4");
    const auto top = Get<Top10LeaderboardProto>(REQUEST_TOP_10_LEADERBOARD, weak);
    EXPECT_EQ(top.topranks_size(), 10);
    // The list shows the season that has ended: strong's own rank already stands at 0 trophies,
    // yet the first row still has 30.
    EXPECT_EQ(top.topranks(0).trophies(), "30");
}

TEST_F(GatewayTest, ABoardHasAtMostTwentyUniqueRanksAndAlwaysTheViewer) {
    // Fifteen players tie at 4 trophies and fifteen at none, so ranks must stay distinct despite
    // ties.
    for (int i = 0; i < 30; ++i) SignUp("player" + std::to_string(i), i < 15 ? 4 : 0);
    for (const int rid : {1, 20, 21, 30}) {
        const auto board = Info(rid).protobigleaderboardinfo();
        std::map<std::string, std::string> ridByRank;
        for (const auto* rows : {&board.topranks(), &board.arroundmerank()}) {
            // The emplace fails for a rank that is already present, which catches repeats within a
            // list and across both.
            for (const auto& row : *rows) EXPECT_TRUE(ridByRank.emplace(row.rank(), row.rid()).second);
        }
        EXPECT_EQ(ridByRank.size(), 20U);
        // If the viewer's rank were missing, the lookup would add an empty string and the
        // comparison would fail.
        EXPECT_EQ(ridByRank[board.myrank().rank()], std::to_string(rid));
    }
    // With 5 trophies player 30 passes those with 4, and the reply to that very game must already
    // show it.
    EXPECT_EQ(Play(30, 5).leaderboardinfo().topranks(0).rid(), "30");
}

TEST_F(GatewayTest, ReferralsAreRefusedWithTheirCodesOrCountForTheWeeklyQuest) {
    const int ann = SignUp("ann"), bob = SignUp("bob"), cat = SignUp("cat");
    // Uses Ask instead of Get, because a refusal is an expected outcome here and its code is what
    // the test compares.
    const auto redeem = [&](int rid, const std::string& code) {
        RequestVerifyReferralCode request;
        request.set_referralcode(code);
        const GatewayResponse reply = Ask(VERIFY_REFFERRALCODE, rid, request.SerializeAsString());
        return reply.status() ? "accepted" : reply.messagestring();
    };
    const std::string annsCode = Info(ann).refferalcode();
    EXPECT_EQ(redeem(bob, "' OR 1=1 --"), "E1003");
    // A player's own code is refused with the same code as an unknown one.
    EXPECT_EQ(redeem(ann, annsCode), "E1003");
    EXPECT_EQ(redeem(bob, annsCode), "accepted");
    EXPECT_EQ(redeem(bob, annsCode), "E1006");
    // Ann has already referred Bob, so she cannot redeem his code in return.
    EXPECT_EQ(redeem(ann, Info(bob).refferalcode()), "E1004");
    // One referral is not enough for the weekly quest; Cat's makes two, after which it pays its
    // 100 trophies once.
    EXPECT_FALSE(Claim(ann, 0));
    EXPECT_EQ(redeem(cat, annsCode), "accepted");
    EXPECT_TRUE(Claim(ann, 0));
    EXPECT_FALSE(Claim(ann, 0));
    EXPECT_EQ(Info(ann).trophies(), 100);
    EXPECT_THAT(Info(bob).refferalcodestats(), HasSubstr(R"("is_already_referred":1)"));
    // Bob and Cat count as two and this loop adds 48, which brings Ann to the limit of 50. A
    // refusal inside the loop would go unnoticed here but leave the count short, and the line
    // below would fail.
    for (int i = 2; i < 50; ++i) redeem(SignUp("friend" + std::to_string(i)), annsCode);
    EXPECT_EQ(redeem(SignUp("one too many"), annsCode), "E1005");
}

TEST(QuestTable, EveryDayHasOneMatchToCompleteAndNothingRepeats) {
    const auto table = nlohmann::json::parse(std::ifstream(QuestTablePath()));
    std::set<int> numbers;
    for (const auto& set : table["questDataSet"]) {
        for (const auto& day : set["dailyQuestData"]) {
            std::map<int, int> targets;
            for (const auto& quest : day["questData"]) {
                numbers.insert(quest["questNumber"].get<int>());
                targets[quest["ObjectiveId"]] = quest["TargetCount"];
            }
            // The map is keyed by objective, so four entries mean four different objectives. The
            // size is checked before targets[1], which would insert a missing entry.
            EXPECT_EQ(targets.size(), 4U);
            EXPECT_EQ(targets[1], 1);
            // The tracker keeps one target for the three "concede fewer than" objectives.
            EXPECT_LE(targets.count(20) + targets.count(21) + targets.count(25), 1U);
        }
    }
    EXPECT_EQ(numbers.size(), 5U * 7 * 4);
}

}  // namespace
}  // namespace brix::server

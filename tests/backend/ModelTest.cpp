/*
 * Checks the client's data model by feeding it server records and local events and reading back
 * what they leave behind. The team tests at the top work on plain values, while the others share
 * the cache that a veteran's launch has filled. Requests go through the scripted backend, so a
 * test that saves something lets game time run before it reads the outcome.
 */
#include "BackendTest.h"
#include "game/backend/model/HalvServerDataCache.h"
#include "game/backend/stats/StatsManager.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/state/GameResult.h"
#include "game/frame/storage/PlayerPrefWrapper.h"
#include "proto/match.pb.h"

namespace brix {
namespace {

using testing::ElementsAre;

// The launch has to come first: the tests take the received team, its first field entry and the
// account's rid from the cache without checking that they are there.
class Model : public BackendTest {
protected:
    Model() { LaunchAsVeteran(); }

    static HalvServerDataCache& Cache() { return *HalvServerDataCache::Insatnce; }
};

TEST(Team, TheRepairLeavesThreeFieldersInEachRingOnSlotsOfTheirOwn) {
    struct Case {
        std::vector<int> slots;
        std::vector<int> repaired;
    };
    // Slots 0 to 5 make up one ring, 6 and up the other. In these samples the first three distinct
    // slots of a ring stay, and other fielders get the lowest free slot where a ring is short. In
    // {0, 6, 7, 8, 9, 1} the 9 is the fourth of its ring and becomes 2; in {5, 5, 0, 1, 6, 7} the
    // second 5 becomes 8. The order of the repaired list is checked too.
    for (const Case& sample :
         {Case{{6, 0, 7, 1, 8, 2}, {}}, Case{{0, 6, 7, 8, 9, 1}, {6, 7, 8, 2, 0, 1}},
          Case{{0, 1, 2, 3, 6, 7}, {6, 7, 0, 1, 2, 8}}, Case{{5, 5, 0, 1, 6, 7}, {6, 7, 5, 0, 1, 8}},
          Case{{9, 9, 9, 9, 9, 9}, {9, 0, 1, 2, 6, 7}}}) {
        TeamConfiguration team;
        for (const int slot : sample.slots) team.field.push_back({"1", std::to_string(slot), "0.5"});
        TeamConfiguration repaired;
        // True comes with a filled repaired team and false leaves it empty, so an empty list in a
        // case stands for a team that needs no repair.
        EXPECT_EQ(TeamConfigurationDataContainer::IsTeamConfigurationNeedToUpdate(team, repaired),
                  !sample.repaired.empty());
        std::vector<int> slots;
        for (const FieldPlacement& placement : repaired.field) slots.push_back(placement.GetPositionAngle());
        EXPECT_EQ(slots, sample.repaired);
    }
}

// With keeper 11 left out, the order is tmChar read backwards. SetBowlingOrder takes an index into
// that order and not into tmChar: index 2 is player 10, so the 20 lands in tmChar[0].
TEST(Team, TheBowlingOrderRunsFromTheTailAndSkipsTheKeeper) {
    TeamConfiguration team{.tmChar = {10, 11, 12, 13}, .wkpId = 11};
    EXPECT_THAT(team.GetCompleteBowlingOrder(), ElementsAre(13, 12, 10));
    team.SetBowlingOrder(2, 20);
    EXPECT_THAT(team.tmChar, ElementsAre(20, 11, 12, 13));
}

TEST_F(Model, ARefusedTeamUpdateGoesBackToTheLastAcceptedOne) {
    TeamConfigurationDataContainer& team = Cache().teamConfigurationDataContainer;
    const auto save = [&](const char* distance, bool isAccepted) {
        // SendsNothingInside still answers with a true status, so it counts as acceptance although
        // the reply has no payload.
        backend.faults = {{ApiEventID::UPDATE_TEAM_CONFIGURATION,
                           isAccepted ? ScriptedBackend::Fault::SendsNothingInside : ScriptedBackend::Fault::Refuses}};
        team.teamConfiguration.field[0].d = distance;
        team.UpdateTeamConfigurationToAccount(team.teamConfiguration, true);
        Wait(1);
        return team.teamConfiguration.field[0].d;
    };
    const std::string received = team.teamConfiguration.field[0].d;
    EXPECT_EQ(save("0.11", false), received);
    EXPECT_EQ(save("0.22", true), "0.22");
    // The fallback moves with each acceptance: this refusal ends at the accepted 0.22, no longer
    // at the distance received at launch.
    EXPECT_EQ(save("0.33", false), "0.22");
}

TEST_F(Model, AnUnsavedTeamEditIsTakenUpOnceAndOnlyByItsAccount) {
    TeamConfigurationDataContainer& team = Cache().teamConfigurationDataContainer;
    TeamConfiguration edit = team.teamConfiguration;
    edit.field[0].d = "0.44";
    // The foreign rid goes first, while the team still differs from the edit. The other way round
    // the team would already equal the edit, and the check for the foreign key would prove
    // nothing.
    for (const int rid : {Cache().rid + 1, Cache().rid}) {
        PlayerPrefWrapper::SetSecurePlayerPrefsStrings(team.UnsavedEditKey(rid), edit.ToJson());
        team.CheckTeamConfigurationWithLocal();
        EXPECT_EQ(team.teamConfiguration == edit, rid == Cache().rid);
        EXPECT_EQ(PlayerPrefWrapper::HasKey(team.UnsavedEditKey(rid)), rid != Cache().rid);
    }
}

TEST_F(Model, OnlyThePlayersOwnBoardSetsHisTrophies) {
    proto::ProtoPlayerInformationResponse player;
    player.set_trophies(30);
    player.mutable_seasoninfo()->set_currentplayerleague(2);
    proto::ProtoBigLeaderboardInfo& board = *player.mutable_protobigleaderboardinfo();
    // The player record says 30 trophies and his rank on the board 25; the board's figure is the
    // one that ends up in the cache. League 2 counts from zero, so the board lands in League3.
    board.mutable_myrank()->set_trophies("25");
    Cache().AssignUserInfo(player);
    LeaderBoardDataContainer& boards = Cache().leaderBoardDataContainer;
    EXPECT_EQ(boards.leaderboardLeague3.MyRank.Trophies, "25");

    board.mutable_myrank()->set_trophies("27");
    // Neither call may touch the trophies: one brings another league's board, the other passes
    // false as its first argument and must not even store the update.
    boards.SetLeagueLeaderboard(board, LeaderboardLeague::League1, false);
    boards.SetLeagueLeaderboardAfterGameOver(false, board, LeaderboardLeague::League3, true);
    EXPECT_EQ(Cache().trophies, 25);
    EXPECT_FALSE(boards.updatedDataAfterGameOver);

    boards.SetLeagueLeaderboardAfterGameOver(true, board, LeaderboardLeague::League3, true);
    EXPECT_EQ(Cache().trophies, 27);
    // The trophies change at once, but the board itself keeps 25 until the stored update is
    // written into it.
    EXPECT_EQ(boards.GetMyLeagueLeaderboard().MyRank.Trophies, "25");
    boards.UpdateDataToDefaultStructure(*boards.updatedDataAfterGameOver, LeaderboardLeague::League3);
    EXPECT_EQ(boards.GetMyLeagueLeaderboard().MyRank.Trophies, "27");
}

TEST_F(Model, TheOpponentReadsWhatAPlayerSaysOfHimself) {
    Cache().trophies = 12;
    const proto::MatchMakingUserInfo user = Cache().GetMatchMakingUserInfo(3);
    EXPECT_EQ(user.protoplayershortinfo().matchopponentinfo(),
              R"({"opponentMatchesWon":3,"opponentCurrentTrophies":12,"opponentCurrentLeague":1})");
    // The player's own info is handed back as that of a found opponent, so the writing and the
    // reading of the JSON text are tested against each other.
    proto::ResponseMatchMakingProto found;
    *found.mutable_protoplayershortinfo() = user.protoplayershortinfo();
    *found.mutable_teamconfiguration() = user.teamconfiguration();
    found.set_isplayerismaster("1");
    Cache().SetMatchMakingInfo(found);
    const MatchmakingContainer& match = Cache().matchMakingInfo;
    EXPECT_TRUE(match.isMaster);
    EXPECT_EQ(match.opponentMatchInfo->opponentMatchesWon, 3);
    EXPECT_EQ(match.opponentTeamConfiguration.field, Cache().teamConfigurationDataContainer.teamConfiguration.field);
}

TEST_F(Model, AMatchAndItsTossAreAddedToLifetimeAndSeasonCounters) {
    proto::ProtoRespPlayerStats before;
    // Text that is not a number counts as zero, so the match's 15 runs give a total of 15.
    before.set_batting_runs("not a number");
    before.set_batting_fourcount("10");
    before.set_season_batting_fourcount("2");
    StatsManager::Instance->InitPlayerResponseStats(before);
    HalvEventHandler::TriggerEvent(EventID::EVENT_TOSS_WIN, false);
    StatsManager::Instance->StoreData(
        PayloadTable{{"localPlayerRuns", 15},
                     {"localPlayerWicketTaken", 1},
                     {"localPlayerRunGiven", 19},
                     {"gameResult", GameResult::DRAW},
                     {"localPlayerBowlData", Payload::Of(std::vector<std::string>{"4", "6", "1", "0", "10", "4"})}});

    // Each field is a one-byte or two-byte tag, a length and its digits; the totals come in tag order.
    const std::string wire = Cache().GetPlayerRequestStats().GetUpdatePlayerStatsAsAStruct().SerializeAsString();
    std::vector<int> totals;
    // On entry to the body, at is on a tag, whose high bit is set if a second byte follows. After
    // the step over the tag it is on the length. A one-byte tag, 2, '1', '5' reads the text at 2
    // and 3, and the next tag is at 1 + 1 + 2 = 4. This holds for values shorter than 128 bytes.
    for (std::size_t at = 0; at < wire.size(); at += 1 + wire[at]) {
        at += (wire[at] & 0x80) != 0 ? 2 : 1;
        totals.push_back(std::stoi(wire.substr(at + 1, wire[at])));
    }
    // Lifetime and season totals alternate. The two "4" entries turn fours of 10 and 2 into 12 and
    // 4.
    EXPECT_THAT(totals, ElementsAre(15, 15, 1, 1, 12, 4, 3, 3, 1, 1, 1, 1, 19, 19, 1, 1, 0, 0, 1, 1, 0, 1, 0, 1));
}

}  // namespace
}  // namespace brix

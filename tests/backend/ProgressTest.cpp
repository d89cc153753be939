/*
 * Checks how career progress is merged with the backend's copy, uploaded, saved to the device and
 * bounded by the level tables. The fixture builds a remote record and merges it as account "me",
 * and the result is read from the one shared PlayerData. Because that object outlives a single
 * case, loops reset it or relaunch the game before each sample.
 */
#include "BackendTest.h"
#include "engine/device/Files.h"
#include "game/backend/model/HalvServerDataCache.h"
#include "game/backend/progress/PlayerDataManager2.h"
#include "game/frame/scenes/SceneNames.h"
#include "game/frame/storage/MySerializer.h"
#include "game/frame/storage/PlayerPrefWrapper.h"
#include "game/meta/economy/LivesManager.h"
#include "proto/account.pb.h"

namespace brix {
namespace {

using enum PlayerPrefKeys;
using testing::ElementsAre;

class Progress : public BackendTest {
protected:
    // Levels are appended as given, without a check of ids, stars or repeats, so that a test can
    // build the broken records a merge must cope with.
    static proto::OfflineGameProgress Remote(int highest, std::int64_t coins, std::vector<std::pair<int, int>> stars) {
        proto::OfflineGameProgress progress;
        progress.set_highestunlockedlevel(highest);
        progress.set_coins(coins);
        for (const auto& [level, count] : stars) {
            proto::LevelInfo& info = *progress.add_levelinfo();
            info.set_id(level);
            info.set_star(count);
        }
        return progress;
    }

    static ModeProgressionContainer& Sync() { return HalvServerDataCache::Insatnce->modeProgressionContainer; }
    static PlayerData& Local() { return PlayerDataManager2::Instance()->playerData; }
    static void Merge(const proto::OfflineGameProgress& remote) {
        Sync().InitModeprogressionContainer("me", {}, remote);
    }
};

TEST_F(Progress, TheMergeDependsOnWhoseProgressTheDeviceHolds) {
    LaunchAsNewPlayer(false);
    struct Case {
        const char* owner;
        std::int64_t remoteCoins;
        std::vector<int> stars;
        int coins;
    };
    // If the device's progress is already the account's, the local 300 coins stand. With no owner
    // the larger balance wins, up to the cap of 9999999. With another owner the local progress is
    // dropped, and a negative remote balance gives the starting 100.
    for (const Case& sample :
         {Case{"me", 800, {2, 3, 3, 0, 0, 0, 0}, 300}, Case{"", 800, {2, 3, 3, 0, 0, 0, 0}, 800},
          Case{"", 200, {2, 3, 3, 0, 0, 0, 0}, 300}, Case{"", 1LL << 32, {2, 3, 3, 0, 0, 0, 0}, 9999999},
          Case{"another", 800, {1, 3, 3, 0, 1, 1, 0}, 800}, Case{"another", -5, {1, 3, 3, 0, 1, 1, 0}, 100}}) {
        SCOPED_TRACE(testing::Message() << sample.owner << " " << sample.remoteCoins);
        // Replacing the whole object wipes stars and coins of the previous case and leaves just
        // the owner set.
        Local() = {.playerid = sample.owner};
        WinLevels(2, 2);
        // Giving the difference makes the balance exactly 300, whatever the reset and the two wins
        // left.
        StoreManager::Give(StoreManager::COINS_ITEM_ID, 300 - Coins());
        // Level 1 is listed twice and keeps its better 3, the 9 is cut to 3, the -4 becomes 0, and
        // ids -1 and 50 are ignored. Level 0 keeps the better local 2 unless the progress is
        // another's. In that case levels 4 and 5, unlisted but below the highest level 6, get one
        // star each, while the listed level 3 stays at 0.
        Merge(Remote(6, sample.remoteCoins, {{0, 1}, {1, 3}, {1, 1}, {2, 9}, {3, -4}, {-1, 3}, {50, 3}}));
        EXPECT_EQ(Stars(7), sample.stars);
        EXPECT_EQ(Coins(), sample.coins);
        EXPECT_EQ(Local().playerid, "me");
    }
    WinLevels(50, 1);
    // Indexes run from 0 to 49, so winning the last level must not unlock an index 50.
    EXPECT_EQ(Sync().GetHighestunlockLevel(), 49);
}

TEST_F(Progress, AWelcomePackThatWasShownButNotCollectedSurvivesTheMerge) {
    LaunchAsNewPlayer(false);
    // The owner is set before the merge so that the device's progress counts as the account's own.
    // The empty remote record must then neither wipe the pending reward nor mark it as collected.
    Local().playerid = "me";
    PlayerPrefWrapper::SetPlayerPrefsBool(IsRewarded, true);
    PlayerPrefWrapper::SetPlayerPrefsInt(CoinReward, 5000);
    Merge({});
    EXPECT_EQ(PlayerPrefWrapper::GetPlayerPrefsInt(CoinReward), 5000);
    EXPECT_FALSE(PlayerPrefWrapper::HasKey(IsRewardCollected));
}

TEST_F(Progress, AReinstallTakesTheBackendsFlagsAndLivesComeBack) {
    LaunchAsNewPlayer(false);
    proto::OfflineGameProgress remote;
    // The one flag in the remote record sets both local flags, the collected reward and the
    // finished onboarding.
    remote.set_onboardingwelcomepack(1);
    Merge(remote);
    EXPECT_TRUE(PlayerPrefWrapper::GetPlayerPrefsBool(IsRewardCollected));
    EXPECT_TRUE(PlayerPrefWrapper::GetPlayerPrefsBool(OnboardingStatus));
    Wait(2);
    EXPECT_GT(LivesManager::Instance()->getCurrentLives(), 0);
}

TEST_F(Progress, EachChangeUploadsItsOwnPartAndStepsOnlyMoveForward) {
    LaunchAsVeteran();
    StoreManager::Take(StoreManager::COINS_ITEM_ID, 30);
    WinLevels(1, 3);
    const auto uploads = backend.Sent<proto::RequestUpdateGameProgress>(ApiEventID::REQUEST_SYNC_OFFLINE_PROGRESS);
    // Two changes make two uploads. Mode 1 carries the balance alone, 100 - 30 = 70; mode 3
    // carries the levels and no coins. Comparing the serialised records also catches a field that
    // should not have been sent.
    ASSERT_EQ(uploads.size(), 2);
    EXPECT_EQ(uploads[0].updatemode(), 1);
    EXPECT_EQ(uploads[0].offlinegameprogress().SerializeAsString(), Remote(0, 70, {}).SerializeAsString());
    EXPECT_EQ(uploads[1].updatemode(), 3);
    EXPECT_EQ(uploads[1].offlinegameprogress().SerializeAsString(),
              Remote(8, 0, {{0, 3}, {1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}, {7, 2}}).SerializeAsString());

    using enum MvpTutorialStep;
    // Three calls lead to two uploads, and the step on record ends at Step5 in spite of the Step3
    // in between.
    for (const MvpTutorialStep step : {Step5, Step3, Step5}) Sync().UpdateMvpOnboardingDataToServer(step);
    EXPECT_EQ(backend.Sent<proto::OnboardingInfo>(ApiEventID::REQUEST_UPDATE_MVP_ONBOARDING).size(), 2);
    EXPECT_EQ(Sync().GetCurrentCompletedMvpOnboardingStep(), Step5);
}

TEST_F(Progress, AnIncompleteFileIsFilledUpAndAnUnreadableOneSetAside) {
    LaunchAsNewPlayer(false);
    EXPECT_THAT(MySerializer::Load("PlayerData.dat")->playerDataString,
                testing::StartsWith(R"({"StoreInventory":{"COIN_CURRENCY":{"$type":"Currency","balance":100,)"
                                    R"("maxBalance":9999999,"itemId":"COIN_CURRENCY","virtualItemType":"CURRENCY"}},)"
                                    R"("levelStats":[{"objectivesCompleted":[false,false,false]},)"));
    // The stars are the first four levels' after the relaunch. isSetAside tells whether the file
    // was moved to the .damaged name and a new player's data taken instead.
    struct Case {
        const char* text;
        std::vector<int> stars;
        bool isSetAside;
    };
    for (
        const Case& sample : {
            // A short objective list is filled up with false, a null level has no stars and a
            // fourth objective is dropped. One bad value elsewhere, such as an unknown $type, a
            // cut-off text or a number out of range, gives up the whole file, readable levels
            // included. A whole number written as 2.0 is still accepted.
            Case{
                R"({"levelStats":[{"objectivesCompleted":[true]},null,{"objectivesCompleted":[true,true,true,true]}]})",
                {1, 0, 3, 0},
                false},
            Case{R"({"StoreInventory":{"x":{"$type":"Process"}},"levelStats":[{"objectivesCompleted":[true]}]})",
                 {0, 0, 0, 0},
                 true},
            Case{R"({"levelStats":[{"objec)", {0, 0, 0, 0}, true},
            Case{R"({"currentBatId":3.4e38,"levelStats":[{"objectivesCompleted":[true]}]})", {0, 0, 0, 0}, true},
            Case{R"({"StoreInventory":{"x":{"$type":"Upgradable","UPGRADE_VALUE_LEVEL":[1,2,3,4,5,6,7,-1e300]}}})",
                 {0, 0, 0, 0},
                 true},
            Case{R"({"currentBatId":2.0,"levelStats":[{"objectivesCompleted":[true]}]})", {1, 0, 0, 0}, false},
        }) {
        SCOPED_TRACE(sample.text);
        const std::string setAside = Files::InDataFolder("PlayerData.dat.damaged");
        // A copy left by the previous case would make the check for existence pass or fail
        // wrongly.
        Files::Remove(setAside);
        MySerializer::Save("PlayerData.dat", {sample.text});
        // The file has to be written before the launch that reads it. Starting offline keeps the
        // backend's progress out of the result.
        Launch(false);
        ASSERT_TRUE(Reaches(kMainMenuScene));
        EXPECT_EQ(Stars(4), sample.stars);
        // A readable file without an inventory means 0 coins; the starting 100 come only with the
        // new data that replaces a damaged file.
        EXPECT_EQ(Coins(), sample.isSetAside ? 100 : 0);
        EXPECT_EQ(Files::Exists(setAside), sample.isSetAside);
    }
}

TEST_F(Progress, EveryLevelCanBeWonWithEachCountOfStars) {
    LaunchAsNewPlayer(false);
    const PlayerDataManager2& tables = *PlayerDataManager2::Instance();
    int lastReward = 0;
    for (int index = 0; index < 50; ++index) {
        SCOPED_TRACE(index);
        const LevelDef& level = tables.GetLevelData(index);
        const int runsNeeded = level.star1_matchObjectiveValue - level.currentScore;
        EXPECT_EQ(level.levelNumber, index + 1);
        // Balls left are whole overs times six, less those already bowled in the current one: with
        // 5 overs and 3.2 complete, (5 - 3) * 6 - 2 = 10.
        EXPECT_GT((level.maxOvers - level.oversComplete) * 6 - level.ballsComplete, tables.GetLevelObjective(index, 1));
        EXPECT_GT(runsNeeded, 0);
        EXPECT_LE(runsNeeded, 3 * tables.GetLevelObjective(index, 2));
        EXPECT_LT(level.wicketsLost, level.maxWickets);

        const LevelCompletionResouceStruct reward = tables.GetLevelRewardData(index);
        // Rewards rise strictly with the stars, and the one-star reward also rises from each level
        // to the next, starting above 0.
        EXPECT_TRUE(lastReward < reward.tokens_1_Star && reward.tokens_1_Star < reward.tokens_2_Star &&
                    reward.tokens_2_Star < reward.tokens_3_Star);
        lastReward = reward.tokens_1_Star;
    }
    // Level and reward lookups clamp the index, -1 to the first level and 60 to the last, whereas
    // the objective lookup throws for index 50.
    EXPECT_EQ(tables.GetLevelData(-1).levelNumber, 1);
    EXPECT_EQ(tables.GetLevelRewardData(60).levelNumber, 50);
    EXPECT_EQ(tables.GetLevelObjective(0, 5), 103);
    EXPECT_THROW(tables.GetLevelObjective(50, 1), std::out_of_range);
}

}  // namespace
}  // namespace brix

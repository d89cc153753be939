/*
 * Checks the leaderboards, trophy claims and season announcements as the player sees them. The
 * tests write rivals, trophies and finished quests into the server's store while the game is
 * closed, return to the dashboard, and read the visible rows back as "rank name trophies". Some
 * also change the running game's cache or globals, which has to come after `Return`, once that
 * game has loaded its own.
 */
#include <gmock/gmock.h>

#include "LeagueJourney.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/backend/model/HalvServerDataCache.h"
#include "game/frame/startup/ProjectSetting.h"
#include "game/frame/state/GlobalVariables.h"
#include "game/meta/leagues/SeasonClock.h"
#include "playtest/Observations.h"

namespace brix {
namespace {

using observe::ShowsText;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr char kMini[] = "MiniLeaderboard";
constexpr char kFull[] = "Standings/List";
constexpr char kPinned[] = "Standings/Pinned";
constexpr char kTopTen[] = "LeaderboardTop10(Clone)";

HalvServerDataCache& Cache() {
    return *HalvServerDataCache::Insatnce;
}

int FlyingTrophies() {
    return GameObject::Find("MiniLeaderboard/Flights")->ChildCount();
}

using Leaderboards = LeagueJourney;

TEST_F(Leaderboards, ShowTheServersPlayersAmongTwoHundred) {
    // Two rivals, 197 on the ladder and the player make 200. Rival n has 10 * (198 - n) trophies:
    // Rival 147 has 510 and Rival 148 has 500, so 505 comes after 2 + 147 others, at rank 150.
    AddRivals({{"<color=red>Boss</color>", 9000}, {"two\nlines", 8000}});
    AddRivals(Ladder(197));
    SetTrophies(505);
    Return();
    EXPECT_THAT(Rows(kMini), ElementsAre("1 <color=red>Boss</color> 9000", "2 two lines 8000", "3 Rival 1 1970",
                                         "4 Rival 2 1960", "150 player 505"));

    Do("tap Leaderboard\nwait 1.2");
    // The player's row is pinned while the list doesn't show it. Once the list has scrolled to it
    // the pinned copy goes, and the long drag below brings it back.
    EXPECT_THAT(Rows(kPinned), ElementsAre("150 player 505"));
    Do("wait 2.5");
    EXPECT_THAT(Rows(kFull), ::testing::IsSupersetOf({"149 Rival 147 510", "150 player 505", "152 Rival 149 490"}));
    EXPECT_THAT(Rows(kPinned), IsEmpty());
    Do("down 0 1200 100\nmove 0 1200 200\nmove 0 1200 100\nmove 0 1200 -600\nwait 0.3\nup 0\nwait 0.5");
    EXPECT_THAT(Rows(kPinned), ElementsAre("150 player 505"));

    Do("tap Back\nwait 0.5\ntap \"Top 10\"\nwait 1.5");
    ASSERT_EQ(Rows(kTopTen).size(), 10U);
    EXPECT_EQ(Rows(kTopTen).front(), "1 <color=red>Boss</color> 9000");
    EXPECT_EQ(Rows(kTopTen).back(), "10 Rival 8 1900");
}

TEST_F(Leaderboards, TabsOpenWithTheirWeekAndAreCachedForTwoMinutes) {
    Return(kWeek);
    Do("tap Continue\nwait 0.5\ntap Leaderboard\nwait 1.5");
    EXPECT_THAT(Rows(kFull), ElementsAre("1 player 0"));
    // League 3 has not opened in the second week, so the tap leaves the board as it was. League 2
    // is open but empty.
    Do("tap League3\nwait 1.5");
    EXPECT_THAT(Rows(kFull), ElementsAre("1 player 0"));
    Do("tap League2\nwait 1.5");
    EXPECT_THAT(Rows(kFull), IsEmpty());
    EXPECT_TRUE(ShowsText("Nobody is in this league"));

    server::Account newcomer = Me();
    // A copy of the player's account needs its own ids and referral code to be saved as another
    // player. Leagues are stored from 0, so 1 is the tab `League2`.
    newcomer.set_rid(2), newcomer.set_player_id("other"), newcomer.set_referral_code("OTHER"), newcomer.set_league(1);
    Store().Save(newcomer);
    Do("tap League1\nwait 1.5\ntap League2\nwait 1.5");
    EXPECT_THAT(Rows(kFull), IsEmpty());
    // The empty answer is still shown after switching tabs; 121 s takes it just past its two
    // minutes.
    Do("clock 121\ntap League2\nwait 1.5");
    EXPECT_EQ(Rows(kFull).size(), 1U);

    Do("tap Gift1\nuntil text \"League 1 Promotion Reward\" 1\nwait 0.5\ntap Close\ntap Gift2\nwait 0.5");
    // This popup has no Close button, only OK. `Try` is used because `Do` would throw on the
    // failed tap.
    EXPECT_FALSE(Try("tap Close")["ok"].Bool());
    Do("tap OK\ntap TopPrize\nuntil text \"League 4 Promotion Reward\" 1");
}

TEST_F(Leaderboards, AClaimFliesInAndMovesThePlayerUpForGood) {
    AddRivals(Ladder(4));
    // The ladder is 40, 30, 20, 10, so 19 is fourth. The claim adds 2, and 21 passes the rival
    // with 20. While the trophies fly, the row still shows the old count.
    SetTrophies(19);
    FinishFirstQuest();
    Return();
    Do("wait 2\ntap Collect\nwait 0.6");
    EXPECT_EQ(FlyingTrophies(), 2);
    EXPECT_THAT(Rows(kMini), Contains("4 player 19"));

    const std::vector<std::string> reranked{"1 Rival 1 40", "2 Rival 2 30", "3 player 21", "4 Rival 3 20",
                                            "5 Rival 4 10"};
    Do("wait 5");
    EXPECT_EQ(Rows(kMini), reranked);
    // A new dashboard, and nothing fetched in between.
    Do("tap Play\nuntil text \"Go Back\"\nwait 0.5\ntap \"Go Back\"\nuntil screen DashboardUi\nwait 2");
    EXPECT_EQ(Rows(kMini), reranked);
    Do("tap Leaderboard\nwait 1.5");
    EXPECT_EQ(Rows(kFull), reranked);
}

TEST_F(Leaderboards, AMatchsTrophiesAndAQuickClaimBothCount) {
    AddRivals(Ladder(1));
    FinishFirstQuest();
    // Without a reply, the match's 2 trophies are added to the old board: the rival keeps 10 and
    // the player has 2. With one, the board already says 12 and 2, and the claim of 2 makes the
    // player's 4. The quest is claimed only in the second round, so finishing it once is enough.
    for (const bool hasReply : {false, true}) {
        Return();
        Do("tap Leaderboard\nwait 2");
        // What a won match leaves behind. Its reply may have failed; if not, it knows that the rival has gained too.
        GlobalVariables::isGamePlayed = true;
        GlobalVariables::RewardTrophy = 2;
        LeaderBoardDataContainer& boards = Cache().leaderBoardDataContainer;
        if (hasReply) {
            auto& after = boards.updatedDataAfterGameOver.emplace(boards.GetMyLeagueLeaderboard());
            after.TopRanks[0].Trophies = "12";
            // The player appears both in the list and as `MyRank`, and the two must agree.
            after.MyRank.Trophies = after.TopRanks[1].Trophies = "2";
        }
        Do(hasReply ? "tap Back\nwait 0.2\ntap Collect\nwait 8" : "tap Back\nwait 8");
        EXPECT_THAT(Rows(kMini),
                    hasReply ? ElementsAre("1 Rival 1 12", "2 player 4") : ElementsAre("1 Rival 1 10", "2 player 2"));
        // The flag must be cleared, or the next dashboard would count the same match again.
        EXPECT_FALSE(GlobalVariables::isGamePlayed);
    }
}

TEST_F(Leaderboards, BetweenSeasonsAClaimCountsWithoutABoard) {
    FinishFirstQuest();
    Return();
    SeasonInfo& season = Cache().seasonInfo;
    season.isSeasonCooldownTimeEnabled = season.isWeekCooldownTimeEnabled = true;
    Do("tap Leaderboard\nwait 0.5\ntap Back\nwait 2\ntap Collect\nwait 0.6");
    // With no row to fly to, no trophies fly, yet both the account and the cache gain the 2.
    EXPECT_EQ(FlyingTrophies(), 0);
    Do("wait 5");
    EXPECT_TRUE(ShowsText("Season  2") && ShowsText("Starts in 27D"));
    EXPECT_THAT(Rows(kMini), IsEmpty());
    EXPECT_EQ(Me().trophies(), 2);
    EXPECT_EQ(Cache().trophies, 2);
}

TEST_F(Leaderboards, SurviveABrokenCalendarAnEarlyCloseAndSilence) {
    AddRivals(Ladder(1));
    Return();
    // With no weeks and an end time that is no date, each clock must answer 0 and not throw.
    Cache().seasonInfo.weekinfoList.clear();
    Cache().seasonInfo.seasonEndtime = "soon";
    EXPECT_EQ(SeasonClock::TimeLeftInWeek(), 0);
    EXPECT_EQ(SeasonClock::TimeLeftInSeason(), 0);
    EXPECT_EQ(SeasonClock::TimeUntilNextSeason(), 0);

    Do("tap Leaderboard\nwait 0.2\ntap Back\nwait 7\ntap \"Top 10\"\nwait 0.2\ntap Close\nwait 2");
    // The popup was closed after 0.2 s, but its reply still fills the cache with the rival and the
    // player.
    EXPECT_EQ(Cache().leaderBoardDataContainer.top10LeaderboardData.TopRanks.size(), 2U);

    // The network prompt covers the board, which gives up waiting all the same.
    Do("network off\ntap Leaderboard\nwait 5.5");
    const GameObject& list = *GameObject::Find("Standings/List/Content");
    EXPECT_FALSE(list.IsActiveInHierarchy());
    Do("wait 1");
    EXPECT_TRUE(list.Child(1).IsActiveInHierarchy());
}

TEST_F(Leaderboards, TheTrophyKeyWorksOnlyInADevelopmentBuild) {
    Return();
    Do("tap Leaderboard\nwait 1.5\nkey A\nwait 1.5");
    EXPECT_EQ(Me().trophies(), 0);
    ProjectSetting::enableDebugDefine = true;
    Do("key A\nwait 1.5");
    EXPECT_EQ(Me().trophies(), 1);
    EXPECT_THAT(Rows(kFull), ElementsAre("1 player 1"));
}

class Seasons : public LeagueJourney {
protected:
    /// Closes popups while there are any, and gives their titles.
    std::vector<std::string> Popups() {
        std::vector<std::string> titles;
        // The limit of nine titles ends the loop if a popup refuses to close. The wait after each
        // tap gives the next popup time to open.
        for (; observe::ScreenName() != "DashboardUi" && titles.size() < 9; Do("wait 0.5")) {
            const auto popup = GameObject::Find(observe::ScreenName() + "(Clone)");
            titles.push_back(popup->FindDescendant("Title")->Get<Text>()->text);
            Game().Tap(popup->GetInChildren<Button>()->gameObject->name);
        }
        return titles;
    }

    static std::string WornJersey() {
        const auto figure = GameObject::Find("DashboardAvatar(Clone)");
        return figure->FindDescendant("Body")->Get<SkinnedMeshRenderer>()->SharedMaterial().texture.key;
    }
};

TEST_F(Seasons, AnnounceThemselvesInOrderOnceAndTheJerseyWonIsWorn) {
    SetTrophies(10);
    Return();
    EXPECT_THAT(Popups(), IsEmpty());
    EXPECT_EQ(WornJersey(), "jersey_0");

    Return(kWeek);
    EXPECT_EQ(GameObject::Find("Prize")->Children().back()->Get<Image>()->sprite.key, "jerseys/jersey_1");
    EXPECT_THAT(Popups(), ElementsAre("League 2 Promotion Reward", "League 2 Started"));
    EXPECT_EQ(WornJersey(), "jersey_1");
    Return();
    EXPECT_THAT(Popups(), IsEmpty());

    // Two weeks pass at once, but only the league now open is announced. One more week makes four
    // since the start, which ends season 1.
    Return(2 * kWeek);
    EXPECT_THAT(Popups(), ElementsAre("Brightfield League Started"));
    Return(kWeek);
    EXPECT_THAT(Popups(), ElementsAre("Season 1 Reward", "End of Season 1 ", "Season 2 Started", "League 1 Started"));
    EXPECT_EQ(WornJersey(), "jersey_5");
    Do("tap \"Top 10\"\nwait 1.5");
    EXPECT_THAT(Rows(kTopTen), ElementsAre("1 player 10"));
    Return();
    EXPECT_THAT(Popups(), IsEmpty());

    AddRivals(Ladder(10));
    // Ten rivals hold 100 down to 10 trophies, so with 1 the player finishes eleventh, just
    // outside the top ten.
    SetTrophies(1);
    Return(4 * kWeek);
    EXPECT_THAT(Popups(), ElementsAre("Concession Season Reward", "End of Season 2 ", "Season 3 Started"));
    EXPECT_EQ(WornJersey(), "jersey_9");
}

}  // namespace
}  // namespace brix

/*
 * Checks the league rules without a backend: which rows the short leaderboard shows and how they
 * move when trophies are added, what a look-up of season pictures returns for unknown ids, and how
 * the two countdowns word the time left. The countdown tests run real components on a simulated
 * clock, while the others call plain functions and data.
 */
#include <gmock/gmock.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/meta/leagues/Countdown.h"
#include "game/meta/leagues/CountdownToSeason.h"
#include "game/meta/leagues/SeasonAssets.h"
#include "game/meta/leagues/Standings.h"
#include "support/EngineTest.h"

namespace brix {
namespace {

/// Players are named after the rank at which they start; "me" is the player.
Standings::Board BoardOf(const std::vector<int>& topTrophies, int myRank, int myTrophies) {
    const auto row = [myRank](int rank, int trophies) {
        const std::string number = std::to_string(rank);
        return Standings::Row{number, number, rank == myRank ? "me" : "p" + number, "", std::to_string(trophies)};
    };
    Standings::Board board;
    for (const int trophies : topTrophies) board.TopRanks.push_back(row(int(board.TopRanks.size()) + 1, trophies));
    // Rank 0 makes a board without the player. A rank among the top rows puts him there and in
    // MyRank, as with rank 5 of five rows.
    if (myRank > 0) board.MyRank = row(myRank, myTrophies);
    return board;
}

std::string Show(const Standings::Excerpt& excerpt) {
    std::string text;
    for (int i = 0; const Standings::Row& row : excerpt.rows) {
        // An empty playerIndex equals no number, so no row gets a star when the player is not on
        // the board.
        text += (i++ == excerpt.playerIndex ? "*" : "") + row.Rank + ":" + row.Name + " ";
    }
    return text;
}

TEST(Standings, TheMiniBoardKeepsThePlayerInSightAndRanksHimAnew) {
    // With 10 + 25 = 35 trophies the player passes 20 and 30 but not 40, so he comes third. With
    // 10 + 10 = 20 he only draws level with the fourth and stays behind him. With 1 + 99 = 100 he
    // leads.
    const struct {
        Standings::Board board;
        int added;
        const char* before;
        const char* after;
    } cases[] = {
        {BoardOf({}, 0, 0), 5, "", ""},
        {BoardOf({}, 1, 0), 5, "*1:me ", "*1:me "},
        {BoardOf({9, 8}, 3, 0), 5, "1:p1 2:p2 *3:me ", "1:p1 2:p2 *3:me "},
        {BoardOf({9, 8}, 0, 0), 50, "1:p1 2:p2 ", "1:p1 2:p2 "},
        {BoardOf({50, 40, 30, 20, 10}, 5, 10), 25, "1:p1 2:p2 3:p3 4:p4 *5:me ", "1:p1 2:p2 *3:me 4:p3 5:p4 "},
        {BoardOf({50, 40, 30, 20, 10}, 5, 10), 10, "1:p1 2:p2 3:p3 4:p4 *5:me ", "1:p1 2:p2 3:p3 4:p4 *5:me "},
        {BoardOf({50, 40, 30, 20, 10, 5}, 57, 1), 24, "1:p1 2:p2 3:p3 4:p4 *57:me ", "1:p1 2:p2 3:p3 *57:me 5:p4 "},
        {BoardOf({50, 40, 30, 20, 10, 5}, 57, 1), 99, "1:p1 2:p2 3:p3 4:p4 *57:me ", "*1:me 2:p1 3:p2 4:p3 5:p4 "},
    };
    // Copied, because AddTrophies changes the board along with the excerpt and the table is
    // constant.
    for (auto [board, added, before, after] : cases) {
        Standings::Excerpt excerpt = Standings::PickExcerpt(board);
        EXPECT_EQ(Show(excerpt), before);
        Standings::AddTrophies(excerpt, board, added);
        EXPECT_EQ(Show(excerpt), after);
        // The next visit to the dashboard starts from the board alone, and must find the same player.
        const Standings::Excerpt reloaded = Standings::PickExcerpt(board);
        if (excerpt.playerIndex) {
            EXPECT_EQ(reloaded.rows.at(reloaded.playerIndex.value()).Name, "me") << after;
            EXPECT_EQ(reloaded.rows[*reloaded.playerIndex].Trophies, excerpt.rows[*excerpt.playerIndex].Trophies);
        }
    }
}

TEST(SeasonAssets, ALookUpFallsBackInsteadOfFailing) {
    const SeasonPromotionalRewardCollection seasons{{{{{1, {"a"}}, {2, {"b"}}}}, {{{6, {"c"}}, {7, {"d"}}}}}};
    // An unknown id gives the first reward of its season, so 9 in season 0 finds "a". An unknown
    // season, whether too high or negative, gives the last one.
    const std::tuple<int, int, const char*> cases[] = {{0, 2, "b"}, {0, 9, "a"}, {7, 7, "d"}, {-1, 7, "d"}};
    for (const auto& [season, id, picture] : cases) {
        const auto reward = seasons.GetLeaguePromotionalReward(season).GetLeaguePromotionDataById(id);
        EXPECT_EQ(reward.LeaguePromotionalRewardSprite.key, picture) << season << " " << id;
    }

    const LeagueRewardHolder leagues{{{1, {"first"}}, {2, {"last"}}}};
    // Here a number that is too low gives the first entry, unlike the season above.
    EXPECT_EQ(leagues.GetLeagueReward(-1).key, "first");
    EXPECT_EQ(leagues.GetLeagueReward(9).key, "last");
    // The list holds only id 0, so a search for 3 returns the default given in front of it.
    EXPECT_EQ((SeasonSpriteCollection{{.Id = 99}, {{.Id = 0}}}.GetSeasonDataById(3).Id), 99);
}

using Countdowns = EngineTest;

TEST_F(Countdowns, TicksAtOnceAndStopsAtZeroOrWhenHidden) {
    GameObject& object = GameObject::Create("Timer");
    auto& text = object.Add<Text>();
    auto& timer = object.Add<Countdown>();
    timer.timerText = text;

    // With less than a second left nothing is written, and the text stays empty.
    for (const double nothingLeft : {-5.0, 0.0, 0.5}) timer.StartTimer(nothingLeft, "", "");
    EXPECT_EQ(text.text, "");
    // Two days, 5 hours, 7 minutes and 30 seconds; the seconds are switched off and simply
    // dropped.
    timer.StartTimer(((2 * 24 + 5) * 60 + 7) * 60 + 30, "Hurry", "Ends In ", '(', ')');
    EXPECT_EQ(text.text, "Hurry(Ends In <color=#FFDA19>2D:5H:7M</color>)");

    timer.inDays = timer.inHour = timer.inMinutes = false;
    timer.inSecond = true;
    timer.StartTimer(10, "", "");
    // The first tick comes at once and takes a second off, so 10 shows as 9.
    EXPECT_EQ(text.PlainText(), " :9S ");
    Run(1.1);
    EXPECT_EQ(text.PlainText(), " :8S ");
    // Hiding the object stops the count for good; showing it again does not resume it.
    object.SetActive(false);
    object.SetActive(true);
    Run(2);
    EXPECT_EQ(text.PlainText(), " :8S ");
    timer.StartTimer(3, "", "");
    Run(5);
    // The last text stays when the time is up, so a zero is never shown.
    EXPECT_EQ(text.PlainText(), " :1S ");
}

TEST_F(Countdowns, TheWaitForASeasonRunsFromItsFirstShowing) {
    const auto shown = [this] {
        GameObject& object = GameObject::Create("Timer");
        auto& text = object.Add<Text>();
        object.Add<CountdownToSeason>().minuteTimer = text;
        Step(2);
        return text.text;
    };
    shown();
    wallClock += 54 * 60;
    Restart();
    // The wait is 48 hours. After 54 minutes and a few frames slightly less than 47:06 is left,
    // which is cut to 47:05. The restart shows that the beginning was saved.
    EXPECT_EQ(shown(), "1D23H05M");
    wallClock += 48 * 3600;
    EXPECT_EQ(shown(), "New Season !");
}

}  // namespace
}  // namespace brix

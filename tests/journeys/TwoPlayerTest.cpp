#include <gmock/gmock.h>

#include "Duel.h"

namespace brix {
namespace {

class TwoPlayers : public ::testing::Test, protected Duel {};

int TrophiesFor(const Json& match) {
    const int lead = match["runs"].Int() - match["opponentRuns"].Int();
    EXPECT_EQ(match["result"].String(), lead > 0 ? "win" : (lead == 0 ? "draw" : "loss"));
    return lead > 0 ? 2 : (lead == 0 ? 1 : 0);
}

TEST_F(TwoPlayers, AgreeOnAMatchAndKeepWhatTheyEarnedInIt) {
    // Unequal players, so that a score which changed sides would show.
    ben.Do({"autoplay novice"});
    asha.Begin("match");
    ben.Begin("match");
    const Json hers = asha.Finish();
    const Json his = ben.Finish();
    EXPECT_EQ(hers["runs"].Int(), his["opponentRuns"].Int());
    EXPECT_EQ(hers["opponentRuns"].Int(), his["runs"].Int());
    EXPECT_GT(hers["runs"].Int(), 0);

    asha.Begin("wait 5");
    ben.Do({"wait 5"});
    asha.Finish();
    EXPECT_EQ(ben.TextAfter("Ben"), std::to_string(TrophiesFor(his)));
    EXPECT_EQ(asha.TextAfter("Asha"), std::to_string(TrophiesFor(hers)));
    EXPECT_EQ(ben.Do({"state"})["errors"].Int(), 0);

    // The first quest of every day is to complete a match, for 2 trophies.
    const int waiting = asha.RewardsWaiting();
    const std::string trophies = std::to_string(TrophiesFor(hers) + 2);
    asha.Do({"tap Quest1"});
    EXPECT_EQ(asha.TextAfter("Asha"), trophies);
    EXPECT_EQ(asha.Do({"wait 1", "state"})["errors"].Int(), 0);

    // What a new process shows can only have come from the server. Its coach has to finish his tour first.
    asha.Restart();
    asha.Do({"until text \"go back\" 90", "wait 1", "tap Back", "until text \"another match\"", "wait 1", "tap Play",
             "wait 1", "tap Back", "wait 3", "tap Quest1"});
    EXPECT_EQ(asha.TextAfter("Asha"), trophies);
    EXPECT_EQ(asha.RewardsWaiting(), waiting - 1);
    asha.Do({"tap Profile", "wait 1"});
    EXPECT_EQ(asha.TextAfter("Runs scored"), std::to_string(hers["runs"].Int()));
    EXPECT_EQ(asha.TextAfter("Matches played"), "1");
}

TEST_F(TwoPlayers, ThePlayerWhoStaysWinsAndCanPlayAgain) {
    asha.Begin("match");
    ben.Do({"until text \"Sign in\"", "wait 1", "tap \"Sign in\"", "until screen Home", "wait 8", "tap Multiplayer",
            "until text \"real opponent\"", "wait 1", "tap Play", "until event EVENT_END_OF_DELIVERY 120"});
    ben.Kill();
    EXPECT_EQ(asha.Finish()["result"].String(), "win");

    ben.Restart();
    asha.Begin("match");
    ben.Begin("match");
    EXPECT_EQ(asha.Finish()["opponentRuns"].Int(), ben.Finish()["runs"].Int());
    EXPECT_EQ(asha.Do({"state"})["errors"].Int(), 0);
}

}  // namespace
}  // namespace brix

/*
 * Plays the fourth level three times: abandoned half way, finished, and replayed. The purse noted
 * before the first attempt is the baseline for the abandoned one, and the purse after the finish
 * is the baseline for the replay.
 */
#include "Journey.h"

namespace brix {
namespace {

class BowlingTutorialJourney : public Journey {
protected:
    BowlingTutorialJourney() { options.offline = true; }

    int Coins() { return Do("state")["coins"].Int(); }
    // Stars are indexed from zero, so index 3 is the level the map calls Level4.
    int Stars() { return Do("state")["stars"].Items().at(3).Int(); }
};

TEST_F(BowlingTutorialJourney, TheFourthLevelTeachesBowlingPaysOnceAndOpensTheFifth) {
    Do("career 3");
    const int coinsBefore = Coins();

    // Left alone, the map's coach opens the tutorial. Leaving it half way earns nothing and closes no door.
    Do("until scene 7_BowlingTutorial 20\nautoplay novice\nuntil event TUTORIAL_PLAY_TO_COMPLETE");
    Quit();
    Do("until scene 7_BowlingTutorial");
    EXPECT_EQ(Stars(), 0);
    EXPECT_EQ(Coins(), coinsBefore);

    Do("autoplay novice\nuntil text CONTINUE 200");
    const int coinsAfter = Coins();
    EXPECT_GT(coinsAfter, coinsBefore);
    Quit();

    Do("until screen Home\nwait 5");
    EXPECT_EQ(Stars(), 3);
    EXPECT_EQ(Coins(), coinsAfter);
    // Try tolerates a tap that finds nothing, so this works whether or not details are open.
    Try("tap Close");

    Do("wait 1\ntap Level4\nwait 1\ntap Play\nautoplay expert\nuntil text CONTINUE 200\nwait 1\ntap CONTINUE\nuntil "
       "scene 2_MainMenu");
    EXPECT_EQ(Coins(), coinsAfter) << "a replay pays nothing";
    Do("career 5");
}

}  // namespace
}  // namespace brix

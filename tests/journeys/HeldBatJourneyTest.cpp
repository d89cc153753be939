#include "Journey.h"

namespace brix {
namespace {

/// The first match after the lesson, batted by hand.
class HeldBat : public Journey {
protected:
    HeldBat() {
        options.offline = true;
        options.seed = 12;
    }

    void ReachTheFirstLevel() {
        Do("until text Accept\n wait 0.6\n tap Accept\n autoplay expert\n until scene 3_CricketSim 600\n autoplay off");
    }

    /// Waits for the bowler to let the next ball go, then, if `presses`, presses the shot stick, drags it down a little
    /// and holds it still until the ball's outcome. Says whether the bat met the ball.
    bool Face(bool presses) {
        Do("events\n until event EVENT_BOWLER_AT_RELEASE_FRAME 30");
        if (presses) Do("down 0 1440 560\n wait 0.05\n move 0 1440 540\n wait 0.05\n move 0 1440 520");
        Do("until event EVENT_OUTCOME_UPDATE 10");
        if (presses) Do("up 0");
        for (const Json& event : Do("events")["events"].Items()) {
            if (event["name"].String() == "EVENT_BALL2_CONTACT_WITH_BAT") return true;
        }
        return false;
    }
};

TEST_F(HeldBat, MeetsTheFirstLevelsBallsAndNoPressMeetsNone) {
    ReachTheFirstLevel();
    EXPECT_EQ(Do("state")["level"].Int(), 1);
    EXPECT_FALSE(Face(false));
    EXPECT_FALSE(Face(false));
    int met = 0;
    for (int ball = 0; ball < 4; ++ball) met += Face(true);
    EXPECT_GE(met, 3);
}

}  // namespace
}  // namespace brix

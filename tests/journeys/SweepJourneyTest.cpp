#include <string>

#include "Journey.h"

namespace brix {
namespace {

/// The first level after the lesson, batted by hand: a drive pressed as the bowler lets go, with a sweep of the stick
/// from the backlift down through its centre to the far rim.
class Sweep : public Journey {
protected:
    /// Six moves of 50, a frame apart, take the stick from the backlift to the far rim; the third passes its centre.
    static constexpr int kSweepMoves = 6;
    static constexpr int kSweepStep = 50;
    static constexpr double kFrame = 1.0 / 60;

    Sweep() {
        options.offline = true;
        options.seed = 31;
    }

    void ReachTheFirstLevel() {
        Do("until text Accept\n wait 0.6\n tap Accept\n autoplay expert\n until scene 3_CricketSim 600\n autoplay off");
    }

    /// Waits for the next ball, presses, sweeps so that the stick passes its centre `sweepAt` seconds after the
    /// release, and lets go at once when `releases`, else holds on until the outcome. Answers the ball's runs.
    int Face(double sweepAt, bool releases) {
        Do("events\n until event EVENT_BOWLER_AT_RELEASE_FRAME 30");
        PressAndPickTheDrive();
        Do("wait " + std::to_string(sweepAt - 0.04 - 2.5 * kFrame));
        for (int move = 1; move <= kSweepMoves; ++move) {
            Do("move 0 " + OnTheShotStick(kDrivePickedY - move * kSweepStep) + "\n wait " + std::to_string(kFrame));
        }
        if (releases) Do("up 0");
        Do("until event EVENT_OUTCOME_UPDATE 10");
        if (!releases) Do("up 0");
        int runs = -1;
        for (const Json& event : Do("events")["events"].Items()) {
            if (event["name"].String() == "EVENT_OUTCOME_UPDATE") runs = event["payload"]["Outcome"].Int();
        }
        EXPECT_GE(runs, 0) << "the ball had no outcome";
        return runs;
    }
};

TEST_F(Sweep, ThroughTheBallScoresMoreThanAFlickLetGoEarly) {
    ReachTheFirstLevel();
    ASSERT_EQ(Do("state")["level"].Int(), 1);
    // The first balls of the career come slower: the flick is over long before any of them arrives.
    int flicked = 0;
    for (int ball = 0; ball < 4; ++ball) {
        const int runs = Face(0.3, true);
        EXPECT_LE(runs, 1) << "flicked ball " << ball;
        flicked += runs;
    }
    Do("until text CONTINUE 20\n wait 0.6\n tap CONTINUE");
    // These come at the usual pace, and the stick passes its centre as one reaches the bat.
    int swept = 0;
    for (int ball = 0; ball < 3; ++ball) swept += Face(0.85, false);
    EXPECT_GE(swept, 3 * 3) << "three balls swept through";
    EXPECT_GT(swept, 2 * flicked);
}

}  // namespace
}  // namespace brix

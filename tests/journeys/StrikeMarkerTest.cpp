#include <ostream>
#include <string>
#include <utility>

#include "Journey.h"
#include "game/match/cycle/ScoreTracker.h"

namespace brix {
namespace {

/// The HUD's two batsmen as the player reads them: the runs of each, and a star on the one who faces the ball.
struct Batsmen {
    std::string you;
    std::string partner;

    bool operator==(const Batsmen&) const = default;
};

void PrintTo(const Batsmen& batsmen, std::ostream* out) {
    *out << "YOU " << batsmen.you << ", PARTNER " << batsmen.partner;
}

class StrikeMarker : public Journey {
protected:
    // A novice on this seed takes a three inside the first over after the lesson, which a late board gets wrong.
    StrikeMarker() {
        options.offline = true;
        options.seed = 2;
    }

    Batsmen Shown() {
        Batsmen shown;
        for (const Json& node : Do("ui")["nodes"].Items()) {
            if (node["name"].String() == "YOU") shown.you = node["text"].String();
            if (node["name"].String() == "PARTNER") shown.partner = node["text"].String();
        }
        return shown;
    }

    static Batsmen Scored() {
        const auto board = [](int runs, bool isOnStrike) { return std::to_string(runs) + (isOnStrike ? "*" : ""); };
        return {board(ScoreTracker::runs_Player1, ScoreTracker::isPlayer1OnStrike),
                board(ScoreTracker::runs_Player2, !ScoreTracker::isPlayer1OnStrike)};
    }

    struct Match {
        int balls = 0;
        /// Balls that began with the other batsman on strike, and not at the start of an over.
        int changesInAnOver = 0;
    };

    /// Plays the match on show to its end, reading the boards as each ball starts.
    Match PlayReadingEveryBall() {
        Do("autoplay novice");
        Match match;
        bool wasPlayer1OnStrike = true;
        while (Try("until event EVENT_BOTH_READY_DELIVERY 30")["ok"].Bool()) {
            const Batsmen shown = Shown();
            if (match.balls++ == 0) {
                EXPECT_EQ(shown, (Batsmen{"0*", "0"})) << "the first ball";
            }
            EXPECT_EQ(shown, Scored()) << "ball " << match.balls;
            const bool isChange =
                std::exchange(wasPlayer1OnStrike, ScoreTracker::isPlayer1OnStrike) != ScoreTracker::isPlayer1OnStrike;
            if (isChange && ScoreTracker::GetBallsCompletedInCurrentOver() > 0) ++match.changesInAnOver;
        }
        EXPECT_EQ(Do("state")["screen"].String(), "SinglePlayerGameOver");
        return match;
    }
};

TEST_F(StrikeMarker, FollowsTheStrikerInTheLevelAfterTheLessonAndInOneFromTheMap) {
    Do("until text Accept\n wait 0.6\n tap Accept\n autoplay expert\n until scene 3_CricketSim 600");
    const Match afterLesson = PlayReadingEveryBall();
    EXPECT_GT(afterLesson.balls, 6);
    EXPECT_GT(afterLesson.changesInAnOver, 0) << "nothing showed a late board; try another seed";

    Do("career 1\n until text Collect 2\n wait 0.5\n tap Collect\n until screen Match_Details 3\n wait 0.5");
    Do("tap Play\n until scene 3_CricketSim");
    EXPECT_GT(PlayReadingEveryBall().balls, 6);
}

}  // namespace
}  // namespace brix

#include <cmath>
#include <list>
#include <map>
#include <optional>
#include <string>

#include "Journey.h"

namespace brix {
namespace {

/// The second level, after the lesson and the first, played by hand at a frame rate: the first ball is met with a held
/// bat, and the second, the same delivery, with a sweep timed from when the first met the bat.
class FrameRate : public Journey {
protected:
    /// Six moves of 30, 1/30 s apart: 900 units a second. The fourth passes the stick's centre.
    static constexpr int kSweepMoves = 6;
    static constexpr int kSweepStep = 30;
    static constexpr double kSweepInterval = 1.0 / 30;

    struct Ball {
        std::string key;
        int outcome = -1;
        double releasedAt = 0;
        std::optional<double> contactAt;
        float force = 0;
        float contactZ = 0;
    };

    FrameRate() : startClock(options.startClock) {
        options.offline = true;
        options.seed = 7;
    }

    /// A first start on fresh data, at that many frames a second, played by the expert up to the second level.
    void StartAfresh(int framesASecond) {
        Quit();
        options.dataDir = folders.emplace_back().Path();
        options.startClock = startClock;
        options.frame = 1.0 / framesASecond;
        Do("career 1\n until text Collect\n wait 0.6\n tap Collect\n wait 1\n until text Play\n wait 0.6\n tap Play\n"
           "until scene 3_CricketSim 60");
        ASSERT_EQ(Do("state")["level"].Int(), 2);
    }

    double Now() { return Do("state")["time"].Double(); }

    /// Lets the frames pass until the one that is stamped `time` will see the next touch.
    void WaitToTouchAt(double time) {
        const double wait = time - options.frame - Now();
        if (wait > options.frame / 2) Do("wait " + std::to_string(wait));
    }

    /// Waits for the next ball, presses as the bowler lets go and picks the drive. With `sweepAt`, the sweep's first
    /// move comes that many seconds after the release; it holds on until the outcome.
    Ball Face(std::optional<double> sweepAt) {
        Do("events\n until event EVENT_BOWLER_AT_RELEASE_FRAME 30");
        const double releasedAt = Now();
        PressAndPickTheDrive();
        for (int move = 1; sweepAt && move <= kSweepMoves; ++move) {
            WaitToTouchAt(releasedAt + *sweepAt + (move - 1) * kSweepInterval);
            Do("move 0 " + OnTheShotStick(kDrivePickedY - move * kSweepStep));
        }
        Do("until event EVENT_OUTCOME_UPDATE 10\n up 0");
        Ball ball{.releasedAt = releasedAt};
        for (const Json& event : Do("events")["events"].Items()) {
            const std::string name = event["name"].String();
            if (name == "EVENT_BALL2_INPUT_RECEIVED") ball.key = event["payload"].String();
            if (name == "EVENT_BOWLER_AT_RELEASE_FRAME") ball.releasedAt = event["time"].Double();
            if (name == "EVENT_OUTCOME_UPDATE") ball.outcome = event["payload"]["Outcome"].Int();
            if (name == "EVENT_BALL2_CONTACT_WITH_BAT") {
                ball.contactAt = event["time"].Double();
                ball.force = event["payload"]["FinalBall3Force"].Float();
                ball.contactZ = event["payload"]["Ball2ContactPoint"].Vec3().z;
            }
        }
        return ball;
    }

    const double startClock;
    std::list<TempFolder> folders;
};

TEST_F(FrameRate, TheSameSweepBatsTheSameAt30And144FramesASecondAsAt60) {
    // Playtest's touches come with the frames, so the sweep is timed on a grid of thirtieths of a second from the
    // release, on which frames end at 30 and at 60 a second: the same touches at both, and within a frame at 144.
    constexpr double kOffsets[] = {-11 * kSweepInterval, -9 * kSweepInterval, -8 * kSweepInterval,
                                   -6 * kSweepInterval,  -5 * kSweepInterval, -3 * kSweepInterval};
    // Each run: the held ball, then the swept one.
    std::map<int, std::map<double, std::pair<Ball, Ball>>> runs;
    std::optional<double> heldContact;
    for (const int framesASecond : {60, 30, 144}) {
        for (const double offset : kOffsets) {
            ASSERT_NO_FATAL_FAILURE(StartAfresh(framesASecond));
            const Ball held = Face(std::nullopt);
            ASSERT_TRUE(held.contactAt) << framesASecond << " a second: the held bat missed";
            // The finger's path is the same at every rate: timed from the held ball's contact at 60 a second.
            if (!heldContact)
                heldContact = std::round((*held.contactAt - held.releasedAt) / kSweepInterval) * kSweepInterval;
            runs[framesASecond][offset] = {held, Face(*heldContact + offset)};
            ASSERT_EQ(runs[framesASecond][offset].second.key, held.key) << "the same delivery twice";
            ASSERT_EQ(held.key, runs[60][kOffsets[0]].first.key) << "the same delivery at every rate";
        }
    }
    std::cout << "Held contact " << *heldContact << " s after the release. The sweep's first move, from it:\n";
    for (const auto& [framesASecond, byOffset] : runs) {
        for (const auto& [offset, balls] : byOffset) {
            const auto& [held, swept] = balls;
            std::cout << "  1/" << framesASecond << " at " << offset << " s: held contact after "
                      << *held.contactAt - held.releasedAt << " s; swept outcome " << swept.outcome << ", force "
                      << swept.force << ", contact z " << swept.contactZ << (swept.contactAt ? "" : " (missed)")
                      << "\n";
        }
    }
    for (const int framesASecond : {30, 144}) {
        for (const double offset : kOffsets) {
            const Ball& at60 = runs[60][offset].second;
            const Ball& swept = runs[framesASecond][offset].second;
            SCOPED_TRACE(testing::Message() << framesASecond << " a second, first move at " << offset << " s");
            ASSERT_GE(at60.outcome, 0);
            EXPECT_EQ(swept.outcome, at60.outcome);
            ASSERT_EQ(swept.contactAt.has_value(), at60.contactAt.has_value());
            EXPECT_NEAR(swept.force, at60.force, 0.5F);
            EXPECT_NEAR(swept.contactZ, at60.contactZ, 0.15F);
        }
    }
}

}  // namespace
}  // namespace brix

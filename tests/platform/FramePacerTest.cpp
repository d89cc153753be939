#include "app/FramePacer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace brix {
namespace {

constexpr double kPeriod = 1.0 / 60;

/// A clock that moves only while the pacer sleeps, and wakes it a little late, as a machine does.
class FramePacing : public testing::Test {
protected:
    static constexpr double kWakesLate = 0.00005;

    /// Waits for the next frame, and gives the moments at which the pacer listened.
    std::vector<double> Wait() {
        std::vector<double> listened;
        seconds = pacer.WaitForFrame(kPeriod, [&] { listened.push_back(now); });
        return listened;
    }

    double now = 0;
    double seconds = 0;
    FramePacer pacer{2 * kPeriod,
                     {.now = [this] { return FramePacer::Moment(FramePacer::Duration(now)); },
                      .sleepUntil =
                          [this](FramePacer::Moment moment) {
                              now = std::max(now, moment.time_since_epoch().count()) + kWakesLate;
                          }}};
};

TEST_F(FramePacing, ListensAboutEveryMillisecondUntilTheFrameStartsOnTime) {
    for (int frame = 1; frame <= 3; ++frame) {
        const double start = now;
        const std::vector<double> listened = Wait();
        ASSERT_FALSE(listened.empty());
        EXPECT_EQ(listened.front(), start) << "what came while the last frame ran";
        for (std::size_t i = 1; i < listened.size(); ++i) EXPECT_LT(listened[i] - listened[i - 1], 0.0011);
        EXPECT_GT(listened.back(), frame * kPeriod - 0.0011);
        EXPECT_NEAR(now, frame * kPeriod, kWakesLate * 1.01) << "the frame starts on time";
        EXPECT_DOUBLE_EQ(seconds, now - start);
    }
}

TEST_F(FramePacing, AfterAStallFramesRunAtOnceUntilTheyHaveMadeUpTheMostDebt) {
    Wait();
    now += 5 * kPeriod;
    int framesAtOnce = 0;
    while (Wait().empty()) ++framesAtOnce;
    EXPECT_EQ(framesAtOnce, 3) << "the stalled frame, and two frames of debt";
    EXPECT_NEAR(seconds, kPeriod, 2 * kWakesLate);
}

}  // namespace
}  // namespace brix

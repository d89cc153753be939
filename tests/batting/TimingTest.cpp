#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "NetsTiming.h"

namespace brix {
namespace {

constexpr int kOvers = 2;
constexpr int kFramesASecond[] = {30, 60, 144};

/// The ones that a sweep timed through the ball must beat, and the ones that must only block.
bool IsNearTheBall(const Column& column) {
    return column.kind == Column::Sweep && std::abs(column.offset) < 0.15;
}
bool OnlyBlocks(const Column& column) {
    return column.kind != Column::Sweep || std::abs(column.offset + 0.3) < 0.05;
}

/// The table of runs by the timing of the sweep, in the nets of a level: each of the level's own deliveries is bowled
/// once for each way of playing it, at each frame rate, by a thumb that learnt the stick at 60.
class Timing : public NetsTiming, public ::testing::WithParamInterface<int> {};

std::string Print(int level, int framesASecond, const Row& row) {
    std::string line = "| " + std::to_string(level) + " | 1/" + std::to_string(framesASecond) + " |";
    for (const Tally& cell : row) {
        char text[32];
        std::snprintf(text, sizeof text, " %.2f (%d) |", cell.RunsABall(), cell.Boundaries());
        line += text;
    }
    return line;
}

TEST_P(Timing, ASweepThroughTheBallScoresMostAtEveryFrameRate) {
    const int level = GetParam();
    StartNets(level - 1);
    const std::vector<Delivery> deliveries = Draw(kOvers);
    frame = 1.0 / 60;
    LearnCentres();
    std::string table = "| level | frame |";
    for (const Column& column : kColumns) table += std::string(" ") + column.name + " |";
    table += "\n|---|---|";
    for (std::size_t c = 0; c < std::size(kColumns); ++c) table += "---|";
    table += "\n";
    std::vector<Row> rows;
    for (const int framesASecond : kFramesASecond) {
        framing = {{1.0 / framesASecond}};
        Row& all = rows.emplace_back(std::size(kColumns));
        for (const Row& byStroke : Tabulate(level - 1, deliveries, Watch(level - 1, deliveries)))
            for (std::size_t c = 0; c < all.size(); ++c) all[c] += byStroke[c];
        table += Print(level, framesASecond, all) + "\n";
    }
    std::cout << "Runs a ball (fours and sixes in " << deliveries.size() << ") by when the stick passes its centre\n"
              << table;

    for (std::size_t r = 0; r < rows.size(); ++r) {
        const Row& row = rows[r];
        double nearTheBall = 0;
        double awayFromIt = 0;
        for (std::size_t c = 0; c < std::size(kColumns); ++c) {
            double& best = IsNearTheBall(kColumns[c]) ? nearTheBall : awayFromIt;
            best = std::max(best, row[c].RunsABall());
            if (OnlyBlocks(kColumns[c])) {
                EXPECT_LE(row[c].RunsABall(), 1.5) << kFramesASecond[r] << " a second, " << kColumns[c].name;
                EXPECT_LE(row[c].Boundaries(), 1) << kFramesASecond[r] << " a second, " << kColumns[c].name;
            }
        }
        EXPECT_GT(nearTheBall, awayFromIt) << kFramesASecond[r] << " a second";
    }
    for (std::size_t c = 0; c < std::size(kColumns); ++c) {
        const auto [least, most] = std::ranges::minmax(rows, {}, [c](const Row& row) { return row[c].RunsABall(); });
        EXPECT_LE(most[c].RunsABall() - least[c].RunsABall(), 0.5 + 1e-9) << kColumns[c].name;
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, Timing, ::testing::Values(1, 2, 7, 20), ::testing::PrintToStringParamName());

class DroppedFrame : public NetsTiming {
protected:
    static std::size_t Cuts() { return std::ranges::find(kStrokes, &bot::kCut) - kStrokes.begin(); }
};

TEST_F(DroppedFrame, AFastCutThroughTheBallInAFrameThatTheEngineCutsIsMetSwept) {
    // Level 50's cuts swept at 1800 a second, reported by a 60 Hz panel, at steady 60 frames a second and with a frame
    // of 0.25 s that ends just after the ball reaches the bat, of which the engine counts a tenth of a second. The
    // sweep is picked a few milliseconds before the ball, within that frame; laid evenly over the frame, the pick came
    // after the ball had passed the resting bat, which met it.
    constexpr int kLevel = 49;
    StartNets(kLevel);
    const std::vector<Delivery> deliveries = Draw(4);
    frame = 1.0 / 60;
    LearnCentres();
    screen = bot::Thumb::Panel(60, 0.37 / 60);
    const auto cuts = [&](const Framing& frames) {
        framing = frames;
        return Tabulate(kLevel, deliveries, Watch(kLevel, deliveries), 1800, {&kThroughTheBall, 1})[Cuts()][0];
    };
    const Tally steady = cuts({{1.0 / 60}});
    const Tally cut = cuts({{1.0 / 60}, 0.25});
    ASSERT_GT(steady.clean.count, 0);
    EXPECT_EQ(cut.clean.count, steady.clean.count);
    EXPECT_GT(cut.clean.Rise(), 0) << "a block goes down at 55-70 degrees";
    EXPECT_NEAR(cut.clean.Heading(), steady.clean.Heading(), 10);
}

}  // namespace
}  // namespace brix

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "NetsTiming.h"

namespace brix {
namespace {

/// This table takes minutes, so only tools/prove plays it.
bool IsLongRun() {
    return std::getenv("BRIX_LONG_RUN") != nullptr;
}

constexpr int kFramesASecond[] = {30, 60, 144};
constexpr float kSweepSpeeds[] = {450, 900, 1800};
/// How far apart two rates may bat one cell.
constexpr double kMostRunsABallApart = 0.5;
constexpr double kMostDegreesApart = 3;

struct Level {
    int number;
    /// Up to level 10 a level bowls the same over every time; past it the overs are drawn, and four of them give each
    /// of these levels six or seven short balls to pull or cut.
    int overs;
};
constexpr Level kLevels[] = {{1, 2}, {2, 2}, {7, 2}, {20, 4}, {30, 4}, {40, 4}, {50, 4}};

struct Case {
    Level level;
    float sweepSpeed;
};
void PrintTo(const Case& at, std::ostream* out) {
    *out << "level " << at.level.number << ", swept at " << at.sweepSpeed;
}

std::vector<Case> Cases() {
    std::vector<Case> cases;
    if (!IsLongRun()) return cases;
    for (const Level& level : kLevels)
        for (const float speed : kSweepSpeeds) cases.push_back({level, speed});
    return cases;
}

class FrameRate : public NetsTiming, public ::testing::WithParamInterface<Case> {};
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(FrameRate);

using ByRate = std::array<const Tally*, std::size(kFramesASecond)>;

/// One figure of a cell at each rate, as "30 / 60 / 144"; "-" where it has no value.
template <typename Figure>
std::string AtEachRate(const ByRate& cells, const char* format, Figure figure) {
    std::string text;
    for (const Tally* cell : cells) {
        char number[32] = "-";
        if (const auto value = figure(*cell)) std::snprintf(number, sizeof number, format, *value);
        text += (text.empty() ? "" : " / ") + std::string(number);
    }
    return text;
}

/// The most that the mean heading of one kind of hit differs between two rates that both have such hits.
double DegreesApart(const ByRate& cells, Tally::Launches Tally::*kind) {
    double most = 0;
    for (const Tally* a : cells)
        for (const Tally* b : cells)
            if ((a->*kind).count && (b->*kind).count)
                most = std::max(most, std::abs(std::remainder((a->*kind).Heading() - (b->*kind).Heading(), 360.0)));
    return most;
}

double RunsABallApart(const ByRate& cells) {
    const auto [least, most] = std::ranges::minmax(cells, {}, &Tally::RunsABall);
    return most->RunsABall() - least->RunsABall();
}

/// What of the cell differs too much between rates, or nothing.
std::string Apart(const ByRate& cells) {
    std::string apart;
    const auto note = [&apart](bool isApart, const char* what) {
        if (isApart) apart += (apart.empty() ? "" : ", ") + std::string(what);
    };
    note(RunsABallApart(cells) > kMostRunsABallApart + 1e-9, "runs");
    note(DegreesApart(cells, &Tally::clean) > kMostDegreesApart, "clean heading");
    note(DegreesApart(cells, &Tally::edges) > kMostDegreesApart, "edge heading");
    return apart;
}

std::optional<double> Some(double value, bool isKnown = true) {
    return isKnown ? std::optional{value} : std::nullopt;
}

std::string Print(const Case& at, const bot::Batter::Stroke& stroke, const Column& column, const ByRate& cells) {
    const auto count = [](int Tally::*figure) { return [figure](const Tally& cell) { return Some(cell.*figure); }; };
    const auto heading = [](Tally::Launches Tally::*kind) {
        return [kind](const Tally& cell) { return Some((cell.*kind).Heading(), (cell.*kind).count > 0); };
    };
    const auto rise = [](Tally::Launches Tally::*kind) {
        return [kind](const Tally& cell) { return Some((cell.*kind).Rise(), (cell.*kind).count > 0); };
    };
    char start[96];
    std::snprintf(start, sizeof start, "| %d | %s | %.0f | %s | %d |", at.level.number, stroke.button, at.sweepSpeed,
                  column.name, cells.front()->balls);
    std::string line = start;
    for (const std::string& figure :
         {AtEachRate(cells, "%.2f", [](const Tally& cell) { return Some(cell.RunsABall()); }),
          AtEachRate(cells, "%.0f", count(&Tally::fours)), AtEachRate(cells, "%.0f", count(&Tally::sixes)),
          AtEachRate(cells, "%.0f", count(&Tally::wickets)),
          AtEachRate(cells, "%.1f", [](const Tally& cell) { return Some(cell.MeanForce(), cell.hits > 0); }),
          AtEachRate(cells, "%.1f", heading(&Tally::clean)), AtEachRate(cells, "%.1f", rise(&Tally::clean)),
          AtEachRate(cells, "%.1f", heading(&Tally::edges)), AtEachRate(cells, "%.1f", rise(&Tally::edges)),
          Apart(cells)})
        line += " " + figure + " |";
    return line;
}

/// The long form of the timing table: more levels and sweep speeds, each stroke apart, and the launch of each hit. A
/// cell is one stroke at one sweep speed and timing (when the stick passes its centre, against the ball reaching the
/// bat), on the balls of a level that suit the stroke. Its figures are given at 30 / 60 / 144 frames a second; headings
/// are in degrees from straight down the ground, positive to the off side, and rises in degrees above the ground.
TEST_P(FrameRate, EveryCellBatsAlikeAtEveryRate) {
    const Case at = GetParam();
    StartNets(at.level.number - 1);
    const std::vector<Delivery> deliveries = Draw(at.level.overs);
    frame = 1.0 / 60;
    LearnCentres();
    std::vector<Rows> byRate;
    for (const int framesASecond : kFramesASecond) {
        frame = 1.0 / framesASecond;
        byRate.push_back(Tabulate(at.level.number - 1, deliveries, at.sweepSpeed));
    }

    std::cout << "| level | stroke | sweep | timing | balls | runs a ball | fours | sixes | wickets | force | "
                 "clean heading | clean rise | edge heading | edge rise | apart |\n"
                 "|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|\n";
    int cellsApart = 0;
    for (std::size_t s = 0; s < kStrokes.size(); ++s) {
        for (std::size_t c = 0; c < kColumnCount; ++c) {
            ByRate cells;
            for (std::size_t r = 0; r < cells.size(); ++r) cells[r] = &byRate[r][s][c];
            if (cells.front()->balls == 0) continue;
            cellsApart += !Apart(cells).empty();
            std::cout << Print(at, *kStrokes[s], kColumns[c], cells) << "\n";
        }
    }
    if (cellsApart) ADD_FAILURE() << cellsApart << " cells bat differently at two rates: see the table's last column";
}

INSTANTIATE_TEST_SUITE_P(Long, FrameRate, ::testing::ValuesIn(Cases()), [](const ::testing::TestParamInfo<Case>& info) {
    return "Level" + std::to_string(info.param.level.number) + "At" +
           std::to_string(static_cast<int>(info.param.sweepSpeed));
});

}  // namespace
}  // namespace brix

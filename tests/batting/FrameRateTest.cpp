#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "NetsTiming.h"
#include "engine/math/Random.h"

namespace brix {
namespace {

/// This table takes minutes, so only tools/prove plays it.
bool IsLongRun() {
    return std::getenv("BRIX_LONG_RUN") != nullptr;
}

constexpr float kSweepSpeeds[] = {450, 900, 1800};
/// How near a way of input must bat every cell to its reference.
constexpr double kMostRunsABallApart = 0.5;
constexpr double kMostDegreesApart = 3;
/// In a frame that the engine cuts only the kind of stroke must hold: a bat that blocks scores at most this, and a
/// ball swept clean leaves within this of the way that steady frames send it and rises, or falls no more than this
/// below them (a slow cut goes a little down even then), where a blocked one would go down at 55-70 degrees.
constexpr double kMostRunsABlock = 1.5;
constexpr double kMostDegreesOffTheLine = 10;
/// And of the balls that steady frames hit clean, at most this share may be missed or edged.
constexpr double kMostCleanHitsLost = 0.25;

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

/// The timing table's columns, then sweeps through the ball let go of just after it.
const std::vector<Column> kPlayed = [] {
    std::vector<Column> played(std::begin(kColumns), std::end(kColumns));
    played.insert(played.end(), std::begin(kLetGoColumns), std::end(kLetGoColumns));
    return played;
}();
const std::size_t kThrough =
    std::ranges::find(kPlayed, 0.0,
                      [](const Column& column) { return column.kind == Column::Sweep ? column.offset : 1.0; }) -
    kPlayed.begin();

/// The measures of a sweep let go of against the same held on.
constexpr const char* kLetGo = "let go: ";

/// What a way of input must give, against its reference.
enum class Lines {
    /// The same cells.
    Same,
    /// The same kind of stroke: a sweep through the ball met swept, and an early, held or flicked bat a block.
    Kind,
};

/// How a way of input reaches the game: the device that reports the finger, and the frames that see the reports.
struct Input {
    bot::Thumb::Screen device;
    std::string frames;
    Framing framing;
    Lines lines = Lines::Same;
};

Input Steady(bot::Thumb::Screen device, int framesASecond) {
    return {device, std::to_string(framesASecond) + " fps", {{1.0 / framesASecond}}};
}

std::string Name(const Input& way) {
    char device[64];
    std::snprintf(device, sizeof device, "%.0f Hz %s %.2f in", way.device.rate,
                  way.device.reportsStill ? "panel" : "mouse", way.device.phase * way.device.rate);
    return device + std::string(" at ") + way.frames;
}

/// Ways of input, each against one that reports the same finger at 240 fps.
struct Trial {
    const char* title;
    Input reference;
    std::vector<Input> ways;
    /// A sparser device, or a sparser reference, sees the finger less often, so that a cell may turn where the
    /// reference's own result turns within one of the sparser's sample intervals of timing.
    bool excusesSparserDevices = false;
    /// Every figure of a cell, or only its runs and headings.
    bool isInFull = true;
};

std::vector<Trial> Trials() {
    // A ticks of the panel fall 0.37 of the way between two of its common moments with the frames: out of step with
    // them at every framing.
    const bot::Thumb::Screen sixty = bot::Thumb::Panel(60, 0.37 / 60);
    Trial same{"The same touches, any frames: a 60 Hz panel", Steady(sixty, 240)};
    for (const int framesASecond : {30, 60, 144}) same.ways.push_back(Steady(sixty, framesASecond));
    same.ways.push_back({sixty, "1/30 and 1/60 s in turn", {{1.0 / 30, 1.0 / 60}}});
    RandomGenerator random(7);
    Framing uneven;
    for (int i = 0; i < 97; ++i) uneven.lengths.push_back(random.Range(1.0F / 70, 1.0F / 25));
    same.ways.push_back({sixty, "1/70 to 1/25 s at random", uneven});

    Trial others{"Other ways of touching", Steady(bot::Thumb::Panel(240, 0.4 / 240), 240), {}, true, false};
    for (const double rate : {60.0, 120.0})
        for (const int framesASecond : {30, 60, 120, 144})
            for (const double phase : {0.0, 0.25, 0.5})
                others.ways.push_back(Steady(bot::Thumb::Panel(rate, phase / rate), framesASecond));
    others.ways.push_back(Steady(bot::Thumb::Mouse(1000, 0.3 / 1000), 60));

    Trial dropped{"A frame dropped at the ball", Steady(sixty, 60)};
    for (const double length : {0.1, 0.25}) {
        char frames[48];
        std::snprintf(frames, sizeof frames, "60 fps, %g s dropped", length);
        dropped.ways.push_back(
            {sixty, frames, {{1.0 / 60}, length}, length > Time::kLongestFrame ? Lines::Kind : Lines::Same});
    }
    return {same, others, dropped};
}

/// The longer of two devices' sample intervals: the sparser of the two sees the same finger less often, so that a cell
/// may turn where the reference's own result turns within that interval of timing.
double SampleInterval(const Input& reference, const Input& way) {
    return 1 / std::min(reference.device.rate, way.device.rate);
}

/// How far one cell of a way is from a line, and how far it may be.
struct Measure {
    std::string what;
    double value;
    double most;

    bool IsBroken() const { return value > most + 1e-9; }
    /// A line with no room is broken by any amount.
    double Share() const { return value / most; }
};
using Measures = std::vector<Measure>;

double HeadingApart(const Tally::Launches& a, const Tally::Launches& b) {
    return std::abs(std::remainder(a.Heading() - b.Heading(), 360.0));
}

/// A cell against the one that it must bat as.
Measures Alike(const Tally& cell, const Tally& as, const std::string& prefix = "") {
    Measures measures{{prefix + "runs", std::abs(cell.RunsABall() - as.RunsABall()), kMostRunsABallApart}};
    if (cell.clean.count && as.clean.count)
        measures.push_back({prefix + "clean heading", HeadingApart(cell.clean, as.clean), kMostDegreesApart});
    if (cell.edges.count && as.edges.count)
        measures.push_back({prefix + "edge heading", HeadingApart(cell.edges, as.edges), kMostDegreesApart});
    return measures;
}

/// Only the kind of stroke: an early flick, a held press and an early sweep block, and a sweep through the ball is met
/// swept. An early sweep counts only where steady frames block it: a slow one is still on its way through the ball.
Measures OfAKind(const Column& column, const Tally& cell, const Tally& steady) {
    const bool isThrough = column.kind == Column::LetGo || IsThroughTheBall(column);
    const bool blocks = column.kind == Column::Flick || column.kind == Column::Held ||
                        (column.kind == Column::Sweep && column.offset < -0.2 && steady.RunsABall() <= kMostRunsABlock);
    if (blocks) return {{"runs a ball", cell.RunsABall(), kMostRunsABlock}};
    Measures measures;
    if (isThrough && steady.clean.count) {
        const double lost = std::max(steady.clean.count - cell.clean.count, 0);
        measures.push_back({"clean hits lost", lost / steady.clean.count, kMostCleanHitsLost});
    }
    if (isThrough && cell.clean.count && steady.clean.count) {
        const double fall = std::min(steady.clean.Rise(), 0.0) - cell.clean.Rise();
        measures.push_back({"clean fall", std::max(fall, 0.0), kMostDegreesOffTheLine});
        measures.push_back({"clean heading", HeadingApart(cell.clean, steady.clean), kMostDegreesOffTheLine});
    }
    return measures;
}

bool IsBroken(const Measures& measures) {
    return std::ranges::any_of(measures, &Measure::IsBroken);
}

double Share(const Measures& measures) {
    double most = 0;
    for (const Measure& measure : measures) most = std::max(most, measure.Share());
    return most;
}

std::string Describe(const Measures& measures, bool brokenOnly) {
    std::string text;
    for (const Measure& measure : measures) {
        if (brokenOnly && !measure.IsBroken()) continue;
        char part[96];
        std::snprintf(part, sizeof part, "%s %.2f (%g)", measure.what.c_str(), measure.value, measure.most);
        text += (text.empty() ? "" : ", ") + std::string(part);
    }
    return text;
}

std::optional<double> Some(double value, bool isKnown = true) {
    return isKnown ? std::optional{value} : std::nullopt;
}

struct Figure {
    const char* name;
    const char* format;
    std::function<std::optional<double>(const Tally&)> value;
};

std::vector<Figure> Figures(bool inFull) {
    const auto count = [](int Tally::*figure) { return [figure](const Tally& cell) { return Some(cell.*figure); }; };
    const auto heading = [](Tally::Launches Tally::*kind) {
        return [kind](const Tally& cell) { return Some((cell.*kind).Heading(), (cell.*kind).count > 0); };
    };
    const auto rise = [](Tally::Launches Tally::*kind) {
        return [kind](const Tally& cell) { return Some((cell.*kind).Rise(), (cell.*kind).count > 0); };
    };
    const Figure runs{"runs a ball", "%.2f", [](const Tally& cell) { return Some(cell.RunsABall()); }};
    if (!inFull)
        return {
            runs, {"clean heading", "%.0f", heading(&Tally::clean)}, {"edge heading", "%.0f", heading(&Tally::edges)}};
    return {runs,
            {"fours", "%.0f", count(&Tally::fours)},
            {"sixes", "%.0f", count(&Tally::sixes)},
            {"wickets", "%.0f", count(&Tally::wickets)},
            {"force", "%.1f", [](const Tally& cell) { return Some(cell.MeanForce(), cell.hits > 0); }},
            {"clean heading", "%.1f", heading(&Tally::clean)},
            {"clean rise", "%.1f", rise(&Tally::clean)},
            {"edge heading", "%.1f", heading(&Tally::edges)},
            {"edge rise", "%.1f", rise(&Tally::edges)}};
}

/// One figure of a cell for each way, as "a / b / c"; "-" where it has no value.
std::string ForEach(const std::vector<const Tally*>& cells, const Figure& figure) {
    std::string text;
    for (const Tally* cell : cells) {
        char number[32] = "-";
        if (const auto value = figure.value(*cell)) std::snprintf(number, sizeof number, figure.format, *value);
        text += (text.empty() ? "" : " / ") + std::string(number);
    }
    return text;
}

class FrameRate : public NetsTiming, public ::testing::WithParamInterface<Case> {
protected:
    struct Played {
        std::vector<Flight> flights;
        Rows rows;
    };

    /// Each way plays every delivery timed by its own flight, as a player times the ball that he sees.
    const Played& Play(const Input& way) {
        auto [at, isNew] = played.try_emplace(Name(way));
        if (isNew) {
            Use(way);
            at->second.flights = Watch(LevelIndex(), deliveries);
            at->second.rows = Tabulate(LevelIndex(), deliveries, at->second.flights, GetParam().sweepSpeed, kPlayed);
        }
        return at->second;
    }

    /// The reference's cell with the column's timing moved that much.
    const Tally& Shifted(const Input& reference, std::size_t stroke, std::size_t column, double shift) {
        auto [at, isNew] = shifted.try_emplace({column, shift});
        if (isNew) {
            const Played& base = Play(reference);
            Column moved = kPlayed[column];
            moved.shift = shift;
            Use(reference);
            at->second = Tabulate(LevelIndex(), deliveries, base.flights, GetParam().sweepSpeed, {&moved, 1});
        }
        return at->second[stroke][0];
    }

    int LevelIndex() const { return GetParam().level.number - 1; }

    void Use(const Input& way) {
        screen = way.device;
        framing = way.framing;
    }

    std::string CellName(std::size_t stroke, std::size_t column) const {
        char name[96];
        std::snprintf(name, sizeof name, "level %d, %s at %.0f, %s", GetParam().level.number, kStrokes[stroke]->button,
                      GetParam().sweepSpeed, kPlayed[column].name);
        return name;
    }

    /// Plays the trial, prints its table and a line for each way, and fails where a cell breaks its lines.
    void Prove(const Trial& trial) {
        const Rows& reference = Play(trial.reference).rows;
        std::vector<const Rows*> rows{&reference};
        std::vector<const Input*> ways{&trial.reference};
        for (const Input& way : trial.ways) {
            rows.push_back(&Play(way).rows);
            ways.push_back(&way);
        }
        const std::vector<Figure> figures = Figures(trial.isInFull);
        std::cout << "## " << trial.title << ": each figure at ";
        for (std::size_t w = 0; w < ways.size(); ++w) std::cout << (w ? " / " : "") << Name(*ways[w]);
        std::cout << "\n| level | stroke | sweep | timing | balls |";
        for (const Figure& figure : figures) std::cout << " " << figure.name << " |";
        std::cout << " apart |\n|---|---|---|---|---|";
        for (std::size_t f = 0; f <= figures.size(); ++f) std::cout << "---|";
        std::cout << "\n";

        struct Summary {
            int cells = 0;
            int apart = 0;
            int excused = 0;
            double worst = -1;
            std::string worstCell;
        };
        std::vector<Summary> summaries(ways.size());
        std::string excuses;
        for (std::size_t s = 0; s < kStrokes.size(); ++s) {
            for (std::size_t c = 0; c < kPlayed.size(); ++c) {
                if (reference[s][c].balls == 0) continue;
                std::vector<const Tally*> cells;
                for (const Rows* each : rows) cells.push_back(&(*each)[s][c]);
                std::string apart;
                for (std::size_t w = 0; w < ways.size(); ++w) {
                    const Input& way = *ways[w];
                    const Tally& cell = *cells[w];
                    Measures measures = w == 0                     ? Measures{}
                                        : way.lines == Lines::Same ? Alike(cell, reference[s][c])
                                                                   : OfAKind(kPlayed[c], cell, reference[s][c]);
                    // Let go of just after the ball, a sweep through it bats as the one held on, at any way of input.
                    if (kPlayed[c].kind == Column::LetGo) {
                        const Measures letGo = Alike(cell, (*rows[w])[s][kThrough], kLetGo);
                        measures.insert(measures.end(), letGo.begin(), letGo.end());
                    }
                    const bool isExcused = w > 0 && trial.excusesSparserDevices && IsBroken(measures) &&
                                           IsExcused(trial.reference, s, c, SampleInterval(trial.reference, way),
                                                     measures, excuses, Name(way));
                    if (isExcused) measures.clear();
                    Summary& summary = summaries[w];
                    ++summary.cells;
                    summary.excused += isExcused;
                    if (IsBroken(measures)) {
                        ++summary.apart;
                        apart += (apart.empty() ? "" : "; ") + Name(way) + ": " + Describe(measures, true);
                    }
                    if (!measures.empty() && Share(measures) > summary.worst) {
                        summary.worst = Share(measures);
                        summary.worstCell = CellName(s, c) + ": " + Describe(measures, false);
                    }
                }
                char start[96];
                std::snprintf(start, sizeof start, "| %d | %s | %.0f | %s | %d |", GetParam().level.number,
                              kStrokes[s]->button, GetParam().sweepSpeed, kPlayed[c].name, reference[s][c].balls);
                std::cout << start;
                for (const Figure& figure : figures) std::cout << " " << ForEach(cells, figure) << " |";
                std::cout << " " << apart << " |\n";
            }
        }
        std::cout << excuses;
        for (std::size_t w = 0; w < ways.size(); ++w) {
            const Summary& summary = summaries[w];
            std::printf("way | %s | %s | %d | %d | %d | %.2f | %s |\n", trial.title, Name(*ways[w]).c_str(),
                        summary.cells, summary.apart, summary.excused, std::max(summary.worst, 0.0),
                        summary.worstCell.c_str());
            if (summary.apart)
                ADD_FAILURE() << trial.title << ", " << Name(*ways[w]) << ": " << summary.apart
                              << " cells break their lines: see the table's last column";
        }
    }

    /// Whether the reference itself, timed up to one sample interval of the sparser device earlier or later, moves at
    /// least as far as the way's cell does in every measure that breaks its line; an excused cell is noted with the
    /// reason. A cell need not turn steadily with its timing, so each quarter of the interval is tried, not its ends
    /// alone: the sparser device's reports fall anywhere within it.
    bool IsExcused(const Input& reference, std::size_t s, std::size_t c, double interval, const Measures& measures,
                   std::string& notes, const std::string& way) {
        const Rows& base = Play(reference).rows;
        std::vector<Measures> moves;
        for (const double quarters : {-4, -3, -2, -1, 1, 2, 3, 4}) {
            const double shift = quarters * interval / 4;
            const Tally& moved = Shifted(reference, s, c, shift);
            moves.push_back(Alike(moved, base[s][c]));
            if (kPlayed[c].kind == Column::LetGo) moves.push_back(Alike(moved, base[s][kThrough], kLetGo));
        }
        std::string reason;
        for (const Measure& measure : measures) {
            if (!measure.IsBroken()) continue;
            double most = -1;
            for (const Measures& move : moves)
                for (const Measure& moved : move)
                    if (moved.what == measure.what) most = std::max(most, moved.value);
            if (most < measure.value) return false;
            char part[128];
            std::snprintf(part, sizeof part, "%s %.2f apart, the reference's own moves %.2f", measure.what.c_str(),
                          measure.value, most);
            reason += (reason.empty() ? "" : ", ") + std::string(part);
        }
        char shift[32];
        std::snprintf(shift, sizeof shift, "%.4f", interval);
        notes += "excused | " + way + " | " + CellName(s, c) + " | " + reason + " within ±" + shift + " s |\n";
        return true;
    }

    std::vector<Delivery> deliveries;
    std::map<std::string, Played> played;
    std::map<std::pair<std::size_t, double>, Rows> shifted;
};
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(FrameRate);

/// The long form of the timing table: more levels and sweep speeds, each stroke apart, the launch of each hit, and
/// sweeps let go of just after the ball, played with touches as devices report them. A cell is one stroke at one
/// sweep speed and timing (when the stick passes its centre, against the ball reaching the bat), on the balls of a
/// level that suit the stroke. Headings are in degrees from straight down the ground, positive to the off side, and
/// rises in degrees above the ground.
TEST_P(FrameRate, EveryWayOfInputBatsEveryCellAsItsReference) {
    StartNets(LevelIndex());
    deliveries = Draw(GetParam().level.overs);
    frame = 1.0 / 60;
    LearnCentres();
    for (const Trial& trial : Trials()) Prove(trial);
}

INSTANTIATE_TEST_SUITE_P(Long, FrameRate, ::testing::ValuesIn(Cases()), [](const ::testing::TestParamInfo<Case>& info) {
    return "Level" + std::to_string(info.param.level.number) + "At" +
           std::to_string(static_cast<int>(info.param.sweepSpeed));
});

}  // namespace
}  // namespace brix

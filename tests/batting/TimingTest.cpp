#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "MatchTest.h"
#include "game/delivery/bowler/DifficultyManager.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/state/BallOutcome.h"
#include "playtest/autoplay/Batter.h"

namespace brix {
namespace {

using bot::Batter;

constexpr int kOvers = 2;
constexpr int kFramesASecond[] = {30, 60, 144};
/// A sweep goes straight on from the press, along the way that picks the stroke, `kSwipeLength` at this pace.
constexpr float kSweepSpeed = 900;
constexpr double kSweepHold = 0.2;
/// A held press comes after the ball is called, while the bowler runs up.
constexpr double kPressAt = 0.3;
constexpr double kDragTime = 0.05;
constexpr double kHeldForGood = 30;

/// One way of playing every ball: a sweep that passes the stick's centre `offset` seconds after the ball reaches the
/// bat, the same sweep ending that long after it and letting go at once, or a press that picks the shot and holds.
struct Column {
    enum Kind { Sweep, Flick, Held };
    const char* name;
    Kind kind;
    double offset;
};
constexpr Column kColumns[] = {
    {"-0.5 s", Column::Sweep, -0.5}, {"-0.3 s", Column::Sweep, -0.3}, {"-0.1 s", Column::Sweep, -0.1},
    {"0", Column::Sweep, 0},         {"+0.1 s", Column::Sweep, 0.1},  {"early flick", Column::Flick, -0.8},
    {"held press", Column::Held, 0},
};
constexpr std::size_t kColumnCount = std::size(kColumns);
/// The ones that a sweep timed through the ball must beat, and the ones that must only block.
bool IsNearTheBall(const Column& column) {
    return column.kind == Column::Sweep && std::abs(column.offset) < 0.15;
}
bool OnlyBlocks(const Column& column) {
    return column.kind != Column::Sweep || std::abs(column.offset + 0.3) < 0.05;
}

struct Delivery {
    std::string key;
    int bowlerType;
};

struct Cell {
    int balls = 0;
    int runs = 0;
    int boundaries = 0;
    double RunsABall() const { return balls ? static_cast<double>(runs) / balls : 0; }
};
using Row = std::array<Cell, kColumnCount>;

/// What the ball does when it is left alone, seen frame by frame from the call.
struct Flight {
    double releasedAt = -1;
    std::vector<std::pair<double, Vector3>> path;
};

/// The table of runs by the timing of the sweep, in the nets of a level: each of the level's own deliveries is bowled
/// once for each way of playing it, at each frame rate. The thumb presses and sweeps the way that picks the shot that
/// suits the ball, at a steady speed. The ball's flight, left alone, tells it when the ball reaches the bat, and a
/// press before the first ball where the stick's centre lies; nothing else of the game's state steers the thumb.
class Timing : public MatchTest, public ::testing::WithParamInterface<int> {
protected:
    Timing() {
        HalvEventHandler::Observers().Add(Unowned([this](EventID event, const Payload&) {
            if (event == EventID::EVENT_BOWLER_AT_RELEASE_FRAME) releasedAt = sinceCall + frame;
        }));
    }

    /// The level's own deliveries, two overs of them.
    std::vector<Delivery> Draw() {
        std::vector<Delivery> deliveries;
        for (int over = 0; over < kOvers; ++over) {
            DifficultyManager::Instance->SetNextBowler();
            for (const std::string& key : DifficultyManager::Instance->deliveryKeys)
                deliveries.push_back({key, DifficultyManager::bowlerType});
        }
        return deliveries;
    }

    void Bowl(const Delivery& delivery) {
        DifficultyManager::bowlerType = delivery.bowlerType;
        Call(delivery.key);
        sinceCall = 0;
        releasedAt = -1;
    }

    /// One frame, with the thumb's touch before it, as a device hands them out.
    void Frame() {
        wallClock += frame;
        thumb.Step(frame);
        engine->Step(frame);
        sinceCall += frame;
    }
    void PlayTo(double when) {
        while (sinceCall < when - frame / 2) Frame();
    }
    void PlayToTheEnd() {
        for (double played = 0; ball.ends == 0 && played < 30; played += frame) Frame();
        ASSERT_EQ(ball.outcomes.size(), 1U);
        thumb.Lift();
        Play(0.1);
    }

    Flight LeaveAlone(const Delivery& delivery) {
        Flight flight;
        Bowl(delivery);
        while (ball.ends == 0 && sinceCall < 30) {
            Frame();
            if (releasedAt >= 0) flight.path.emplace_back(sinceCall, delivered->Position());
        }
        flight.releasedAt = releasedAt;
        Play(0.1);
        return flight;
    }

    /// The stroke that suits the ball, as a player reads it: a drive unless it pitches short, then a cut if it comes
    /// on outside the off stump.
    static const Batter::Stroke& Suited(const Flight& flight) {
        const auto beforeTheBat = std::ranges::find_if(flight.path, [](const auto& at) { return at.second.z < 0; });
        const auto bounce = std::min_element(flight.path.begin(), beforeTheBat,
                                             [](const auto& a, const auto& b) { return a.second.y < b.second.y; });
        if (bounce == beforeTheBat || bounce->second.z <= bot::kShortOfALength) return bot::kDrive;
        const auto line = Crossing(flight, bot::kPull.hittingZ);
        return line && line->second.x > bot::kCuttingLine ? bot::kCut : bot::kPull;
    }

    /// When and where, from the call, the ball crosses that plane along the pitch.
    static std::optional<std::pair<double, Vector3>> Crossing(const Flight& flight, float z) {
        for (std::size_t i = 1; i < flight.path.size(); ++i) {
            const auto& [t0, p0] = flight.path[i - 1];
            const auto& [t1, p1] = flight.path[i];
            if (p0.z < z || p1.z >= z) continue;
            const float share = (p0.z - z) / (p0.z - p1.z);
            return std::pair{t0 + share * (t1 - t0), Lerp(p0, p1, share)};
        }
        return std::nullopt;
    }

    /// Where the stick's centre lies once a press at the open space has picked the stroke.
    Vector2 CentreAfterPick(const Batter::Stroke& stroke) {
        thumb.Start({.from = kOpenSpace, .to = kOpenSpace + Way(stroke) * kPick, .travel = kDragTime, .hold = 1});
        Play(3 * kDragTime);
        const Ref<GameObject> base = GameObject::Find("Floating Joystick/Background");
        EXPECT_TRUE(base && base->IsActiveInHierarchy()) << stroke.button;
        const Vector2 centre = base ? base->Position().XY() : kOpenSpace;
        thumb.Lift();
        Play(0.1);
        return centre;
    }

    static Vector2 Way(const Batter::Stroke& stroke) {
        const float angle = stroke.angle * math::kDegToRad;
        return {std::sin(angle), std::cos(angle)};
    }

    /// Plays one ball the column's way and answers its outcome.
    int Bat(const Delivery& delivery, const Flight& flight, const Column& column) {
        const Batter::Stroke& stroke = Suited(flight);
        const auto arrival = Crossing(flight, stroke.hittingZ);
        EXPECT_TRUE(arrival) << delivery.key;
        if (!arrival) return -1;
        Bowl(delivery);
        const Vector2 end = kOpenSpace + Way(stroke) * (column.kind == Column::Held ? kPick : kSwipeLength);
        const double travel = column.kind == Column::Held ? kDragTime : kSwipeLength / kSweepSpeed;
        const double share = bot::ShareBeforeCentre(kOpenSpace, end, centres.at(stroke.button));
        const double start = column.kind == Column::Held    ? kPressAt
                             : column.kind == Column::Flick ? arrival->first + column.offset - travel
                                                            : arrival->first + column.offset - share * travel;
        // The press comes with the next frame, and the first move a frame or so later, at `start`.
        PlayTo(start - 2 * frame);
        EXPECT_GT(start - sinceCall, frame / 2) << delivery.key << ", " << column.name;
        thumb.Start({.from = kOpenSpace,
                     .to = end,
                     .rest = start - sinceCall - frame,
                     .travel = travel,
                     .hold = column.kind == Column::Sweep   ? kSweepHold
                             : column.kind == Column::Flick ? 0
                                                            : kHeldForGood});
        PlayToTheEnd();
        EXPECT_NEAR(releasedAt, flight.releasedAt, frame / 2) << delivery.key << ": the run-up changed";
        return ball.outcomes.empty() ? -1 : ball.outcomes.front();
    }

    Row Tabulate(int level, const std::vector<Delivery>& deliveries) {
        Row row;
        StartNets(level);
        delivered = GameObject::Find("Ball2Frame/Ball2");
        for (const Batter::Stroke* stroke : {&bot::kDrive, &bot::kPull, &bot::kCut})
            centres[stroke->button] = CentreAfterPick(*stroke);
        for (const Delivery& delivery : deliveries) {
            const Flight flight = LeaveAlone(delivery);
            for (std::size_t c = 0; c < kColumnCount; ++c) {
                const int outcome = Bat(delivery, flight, kColumns[c]);
                ++row[c].balls;
                row[c].runs += outcome == kOutcomeWicket || outcome < 0 ? 0 : outcome;
                row[c].boundaries += outcome == kOutcomeFour || outcome == kOutcomeSix;
            }
        }
        return row;
    }

    std::map<std::string, Vector2> centres;
    Ref<GameObject> delivered;
    double sinceCall = 0;
    double releasedAt = -1;
};

std::string Print(int level, int framesASecond, const Row& row) {
    std::string line = "| " + std::to_string(level) + " | 1/" + std::to_string(framesASecond) + " |";
    for (const Cell& cell : row) {
        char text[32];
        std::snprintf(text, sizeof text, " %.2f (%d) |", cell.RunsABall(), cell.boundaries);
        line += text;
    }
    return line;
}

TEST_P(Timing, ASweepThroughTheBallScoresMostAtEveryFrameRate) {
    const int level = GetParam();
    StartNets(level - 1);
    const std::vector<Delivery> deliveries = Draw();
    std::string table = "| level | frame |";
    for (const Column& column : kColumns) table += std::string(" ") + column.name + " |";
    table += "\n|---|---|";
    for (std::size_t c = 0; c < kColumnCount; ++c) table += "---|";
    table += "\n";
    std::vector<Row> rows;
    for (const int framesASecond : kFramesASecond) {
        frame = 1.0 / framesASecond;
        rows.push_back(Tabulate(level - 1, deliveries));
        table += Print(level, framesASecond, rows.back()) + "\n";
    }
    std::cout << "Runs a ball (fours and sixes in " << deliveries.size() << ") by when the stick passes its centre\n"
              << table;

    for (std::size_t r = 0; r < rows.size(); ++r) {
        const Row& row = rows[r];
        double nearTheBall = 0;
        double awayFromIt = 0;
        for (std::size_t c = 0; c < kColumnCount; ++c) {
            double& best = IsNearTheBall(kColumns[c]) ? nearTheBall : awayFromIt;
            best = std::max(best, row[c].RunsABall());
            if (OnlyBlocks(kColumns[c])) {
                EXPECT_LE(row[c].RunsABall(), 1.5) << kFramesASecond[r] << " a second, " << kColumns[c].name;
                EXPECT_LE(row[c].boundaries, 1) << kFramesASecond[r] << " a second, " << kColumns[c].name;
            }
        }
        EXPECT_GT(nearTheBall, awayFromIt) << kFramesASecond[r] << " a second";
    }
    for (std::size_t c = 0; c < kColumnCount; ++c) {
        const auto [least, most] = std::ranges::minmax(rows, {}, [c](const Row& row) { return row[c].RunsABall(); });
        EXPECT_LE(most[c].RunsABall() - least[c].RunsABall(), 0.5 + 1e-9) << kColumns[c].name;
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, Timing, ::testing::Values(1, 2, 7, 20), ::testing::PrintToStringParamName());

}  // namespace
}  // namespace brix

#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "MatchTest.h"
#include "engine/math/Math.h"
#include "game/delivery/bowler/DifficultyManager.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/state/BallOutcome.h"
#include "playtest/autoplay/Batter.h"

namespace brix {

/// The strokes that the thumb plays, each on the balls that suit it.
inline const std::array<const bot::Batter::Stroke*, 3> kStrokes{&bot::kDrive, &bot::kPull, &bot::kCut};
/// A sweep goes straight on from the press, along the way that picks the stroke, `kSwipeLength` at a steady speed in
/// canvas units a second.
inline constexpr float kSweepSpeed = 900;

/// One way of playing every ball: a sweep that passes the stick's centre `offset` seconds after the ball reaches the
/// bat, the same sweep ending that long after it and letting go at once, or a press that picks the shot and holds.
struct Column {
    enum Kind { Sweep, Flick, Held };
    const char* name;
    Kind kind;
    double offset;
};
inline constexpr Column kColumns[] = {
    {"-0.5 s", Column::Sweep, -0.5}, {"-0.3 s", Column::Sweep, -0.3}, {"-0.1 s", Column::Sweep, -0.1},
    {"0", Column::Sweep, 0},         {"+0.1 s", Column::Sweep, 0.1},  {"early flick", Column::Flick, -0.8},
    {"held press", Column::Held, 0},
};
inline constexpr std::size_t kColumnCount = std::size(kColumns);

/// What came of the balls of one cell: the outcomes, and the launches of those that met the bat.
struct Tally {
    /// The way the ball left the bat: its heading in degrees from straight down the ground, positive to the off side
    /// (+x), summed as unit vectors so that a mean near straight behind the bat does not wrap; its rise in degrees.
    struct Launches {
        int count = 0;
        Vector2 headings;
        double rises = 0;

        void Add(Vector3 direction) {
            const Vector3 way = direction.Normalized();
            ++count;
            headings += Vector2{way.x, way.z}.Normalized();
            rises += std::asin(std::clamp(way.y, -1.0F, 1.0F)) * math::kRadToDeg;
        }
        void operator+=(const Launches& other) {
            count += other.count;
            headings += other.headings;
            rises += other.rises;
        }
        double Heading() const { return std::atan2(headings.x, headings.y) * math::kRadToDeg; }
        double Rise() const { return count ? rises / count : 0; }
    };

    int balls = 0;
    int runs = 0;
    int fours = 0;
    int sixes = 0;
    int wickets = 0;
    int hits = 0;
    double force = 0;
    Launches clean;
    Launches edges;

    /// A negative outcome is a ball that ended without one.
    void Add(int outcome, const std::optional<BallHit>& hit) {
        ++balls;
        runs += outcome == kOutcomeWicket || outcome < 0 ? 0 : outcome;
        fours += outcome == kOutcomeFour;
        sixes += outcome == kOutcomeSix;
        wickets += outcome == kOutcomeWicket;
        if (!hit) return;
        ++hits;
        force += hit->force;
        (hit->quality == ContactQuality::Contact_Quality_2 ? edges : clean).Add(hit->direction);
    }
    void operator+=(const Tally& other) {
        balls += other.balls;
        runs += other.runs;
        fours += other.fours;
        sixes += other.sixes;
        wickets += other.wickets;
        hits += other.hits;
        force += other.force;
        clean += other.clean;
        edges += other.edges;
    }
    double RunsABall() const { return balls ? static_cast<double>(runs) / balls : 0; }
    int Boundaries() const { return fours + sixes; }
    double MeanForce() const { return hits ? force / hits : 0; }
};
using Row = std::array<Tally, kColumnCount>;
/// A row for each of `kStrokes`.
using Rows = std::array<Row, kStrokes.size()>;

/// The nets of a level, where a thumb plays each of the level's own deliveries once for each way of playing it. The
/// thumb presses and sweeps the way that picks the shot that suits the ball, at a steady speed. The ball's flight, left
/// alone, tells it when the ball reaches the bat, and presses before the first ball where the stick's centre lies;
/// nothing else of the game's state steers the thumb.
class NetsTiming : public MatchTest {
protected:
    struct Delivery {
        std::string key;
        int bowlerType;
    };

    NetsTiming() {
        // A screen that reports the thumb 120 times a second on its own clock: the same reports at every frame rate.
        thumb = bot::Thumb(0, bot::Thumb::Panel(120, 0.0031));
        HalvEventHandler::Observers().Add(Unowned([this](EventID event, const Payload&) {
            if (event == EventID::EVENT_BOWLER_AT_RELEASE_FRAME) releasedAt = sinceCall + frame;
        }));
    }

    /// The level's own deliveries, `overs` overs of them, drawn as the game draws them.
    static std::vector<Delivery> Draw(int overs) {
        std::vector<Delivery> deliveries;
        for (int over = 0; over < overs; ++over) {
            DifficultyManager::Instance->SetNextBowler();
            for (const std::string& key : DifficultyManager::Instance->deliveryKeys)
                deliveries.push_back({key, DifficultyManager::bowlerType});
        }
        return deliveries;
    }

    /// Where the stick's centre lies for each stroke, learnt at this frame rate by a press at the open space. A player
    /// learns it once, at the rate of his own phone, and his thumb then goes there at any rate.
    void LearnCentres() {
        for (const bot::Batter::Stroke* stroke : kStrokes) centres[stroke->button] = CentreAfterPick(*stroke);
    }

    /// Plays each delivery in the nets of the level once for each column, sweeping at `sweepSpeed`, and tallies
    /// each ball in the row of the stroke that suits it.
    Rows Tabulate(int levelIndex, const std::vector<Delivery>& deliveries, float sweepSpeed = kSweepSpeed) {
        Rows rows;
        StartNets(levelIndex);
        delivered = GameObject::Find("Ball2Frame/Ball2");
        for (const Delivery& delivery : deliveries) {
            const Flight flight = LeaveAlone(delivery);
            const bot::Batter::Stroke& stroke = Suited(flight);
            Row& row = rows[std::ranges::find(kStrokes, &stroke) - kStrokes.begin()];
            for (std::size_t c = 0; c < kColumnCount; ++c) {
                const int outcome = Bat(delivery, flight, stroke, kColumns[c], sweepSpeed);
                row[c].Add(outcome, ball.hit);
            }
        }
        return rows;
    }

    double sinceCall = 0;

private:
    static constexpr double kSweepHold = 0.2;
    /// A held press comes after the ball is called, while the bowler runs up.
    static constexpr double kPressAt = 0.3;
    static constexpr double kDragTime = 0.05;
    static constexpr double kHeldForGood = 30;

    /// What the ball does when it is left alone, seen frame by frame from the call.
    struct Flight {
        double releasedAt = -1;
        std::vector<std::pair<double, Vector3>> path;
    };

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
    static const bot::Batter::Stroke& Suited(const Flight& flight) {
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
    Vector2 CentreAfterPick(const bot::Batter::Stroke& stroke) {
        thumb.Start({.from = kOpenSpace, .to = kOpenSpace + Way(stroke) * kPick, .travel = kDragTime, .hold = 1});
        Play(3 * kDragTime);
        const Ref<GameObject> base = GameObject::Find("Floating Joystick/Background");
        EXPECT_TRUE(base && base->IsActiveInHierarchy()) << stroke.button;
        const Vector2 centre = base ? base->Position().XY() : kOpenSpace;
        thumb.Lift();
        Play(0.1);
        return centre;
    }

    static Vector2 Way(const bot::Batter::Stroke& stroke) {
        const float angle = stroke.angle * math::kDegToRad;
        return {std::sin(angle), std::cos(angle)};
    }

    /// Plays one ball the column's way and answers its outcome.
    int Bat(const Delivery& delivery, const Flight& flight, const bot::Batter::Stroke& stroke, const Column& column,
            float sweepSpeed) {
        const auto arrival = Crossing(flight, stroke.hittingZ);
        EXPECT_TRUE(arrival) << delivery.key;
        if (!arrival) return -1;
        Bowl(delivery);
        const Vector2 end = kOpenSpace + Way(stroke) * (column.kind == Column::Held ? kPick : kSwipeLength);
        const double travel = column.kind == Column::Held ? kDragTime : kSwipeLength / sweepSpeed;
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

    std::map<std::string, Vector2> centres;
    Ref<GameObject> delivered;
    double releasedAt = -1;
};

}  // namespace brix

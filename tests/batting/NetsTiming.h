#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "MatchTest.h"
#include "engine/core/Time.h"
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
/// bat, the same sweep ending that long after it and letting go at once, a press that picks the shot and holds, or a
/// sweep through the ball let go of `offset` after the ball passes the bat.
struct Column {
    enum Kind { Sweep, Flick, Held, LetGo };
    const char* name;
    Kind kind;
    double offset;
    /// Moves the whole gesture that much later, to see how far the cell turns within a moment of its timing.
    double shift = 0;
};
inline constexpr Column kColumns[] = {
    {"-0.5 s", Column::Sweep, -0.5}, {"-0.3 s", Column::Sweep, -0.3}, {"-0.1 s", Column::Sweep, -0.1},
    {"0", Column::Sweep, 0},         {"+0.1 s", Column::Sweep, 0.1},  {"early flick", Column::Flick, -0.8},
    {"held press", Column::Held, 0},
};
inline constexpr bool IsThroughTheBall(const Column& column) {
    return column.kind == Column::Sweep && column.offset == 0;
}
inline constexpr Column kThroughTheBall = kColumns[3];
static_assert(IsThroughTheBall(kThroughTheBall));
inline constexpr Column kLetGoColumns[] = {
    {"let go 0 ms", Column::LetGo, 0},
    {"let go 10 ms", Column::LetGo, 0.01},
    {"let go 20 ms", Column::LetGo, 0.02},
    {"let go 30 ms", Column::LetGo, 0.03},
};

/// How frames come: these lengths in turn, and, where `dropped` is given, one frame that long that the device dropped,
/// in which the ball reaches the bat just before its end by the game's clock.
struct Framing {
    std::vector<double> lengths;
    double dropped = 0;
};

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
/// A cell for each column played.
using Row = std::vector<Tally>;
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

    /// What the ball does when it is left alone, seen frame by frame from the call.
    struct Flight {
        double releasedAt = -1;
        std::vector<std::pair<double, Vector3>> path;
        /// When the dropped frame starts, after the call.
        std::optional<double> droppedFrom;
    };

    NetsTiming() {
        thumb = bot::Thumb(0, screen);
        HalvEventHandler::Observers().Add(Unowned([this](EventID event, const Payload&) {
            if (event == EventID::EVENT_BOWLER_AT_RELEASE_FRAME) releasedAt = sinceCall + stepping;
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

    /// How each delivery in the nets of the level flies when it is left alone, at these frames.
    std::vector<Flight> Watch(int levelIndex, const std::vector<Delivery>& deliveries) {
        OpenNets(levelIndex);
        std::vector<Flight> flights;
        for (const Delivery& delivery : deliveries) {
            Flight flight = LeaveAlone(delivery);
            const auto arrival = Crossing(flight, Suited(flight).hittingZ);
            if (framing.dropped > 0 && arrival) flight.droppedFrom = arrival->first + kDroppedUntil - DroppedGameTime();
            flights.push_back(flight);
        }
        return flights;
    }

    /// Plays each delivery in the nets of the level once for each column, timed by its flight and sweeping at
    /// `sweepSpeed`, and tallies each ball in the row of the stroke that suits it.
    Rows Tabulate(int levelIndex, const std::vector<Delivery>& deliveries, const std::vector<Flight>& flights,
                  float sweepSpeed = kSweepSpeed, std::span<const Column> columns = kColumns) {
        Rows rows;
        for (Row& row : rows) row.resize(columns.size());
        OpenNets(levelIndex);
        for (std::size_t d = 0; d < deliveries.size(); ++d) {
            const bot::Batter::Stroke& stroke = Suited(flights[d]);
            Row& row = rows[std::ranges::find(kStrokes, &stroke) - kStrokes.begin()];
            // When the sweep through the ball met it, which a sweep let go of after the ball needs.
            std::optional<double> metAt;
            const auto noteMet = [&] {
                const auto met = ball.hit ? Crossing(flights[d], ball.hit->contactPoint.z) : std::nullopt;
                if (met) metAt = met->first;
            };
            for (std::size_t c = 0; c < columns.size(); ++c) {
                if (columns[c].kind == Column::LetGo && !metAt) {
                    Bat(deliveries[d], flights[d], stroke, kThroughTheBall, sweepSpeed);
                    noteMet();
                }
                row[c].Add(Bat(deliveries[d], flights[d], stroke, columns[c], sweepSpeed, metAt), ball.hit);
                if (IsThroughTheBall(columns[c])) noteMet();
            }
        }
        return rows;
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

    /// The screen that reports the thumb on its own clock, 120 times a second, its ticks laid from each ball's release.
    bot::Thumb::Screen screen = bot::Thumb::Panel(120, 0.0031);
    Framing framing{{kFrame}};
    double sinceCall = 0;

private:
    static constexpr double kSweepHold = 0.2;
    /// A held press comes after the ball is called, while the bowler runs up.
    static constexpr double kPressAt = 0.3;
    /// Every other press comes this long before its finger sets off.
    static constexpr double kPressBefore = 1.0 / 30;
    static constexpr double kDragTime = 0.05;
    static constexpr double kHeldForGood = 30;
    /// A dropped frame ends this long of game time after the ball reaches the bat.
    static constexpr double kDroppedUntil = 0.005;

    /// The level's nets, where every ball flies at its own pace: a learner's first balls, which some levels slow, would
    /// fly otherwise than they were watched.
    void OpenNets(int levelIndex) {
        StartNets(levelIndex);
        if (const Ref<GameObject> slowing = GameObject::Find("Ball2AnimatorPauseTime")) slowing->Destroy();
        delivered = GameObject::Find("Ball2Frame/Ball2");
    }

    /// The ball is called at a moment common to every framing, so that the same touches come at the same moments of
    /// its flight.
    void Bowl(const Delivery& delivery) {
        ToCommonMoment();
        DifficultyManager::bowlerType = delivery.bowlerType;
        Call(delivery.key);
        sinceCall = 0;
        framesPlayed = 0;
        releasedAt = -1;
    }

    /// The engine counts a longer frame as kLongestFrame of game time, which it lays over the end of the frame's real
    /// span: its clock stood still through the rest, at the frame's start.
    double DroppedGameTime() const { return std::min<double>(framing.dropped, Time::kLongestFrame); }

    /// When, after the call, the ball is where steady frames had it at that time: later, once the dropped frame has
    /// held it still by the real clock. The thumb times its touches by where the ball is: a sweep 0.3 s early passes
    /// the stick's centre when the ball is 0.3 s of its flight from the bat.
    double Later(const Flight& flight, double time) const {
        if (!flight.droppedFrom || time <= *flight.droppedFrom) return time;
        const double into = time - *flight.droppedFrom;
        const double game = DroppedGameTime();
        return *flight.droppedFrom + (into < game ? framing.dropped - game + into : into - game + framing.dropped);
    }

    /// The length of the next frame: the framing's next, cut where the dropped frame starts.
    double NextFrame() {
        const double length = framing.lengths[framesPlayed++ % framing.lengths.size()];
        if (!droppedFrom) return length;
        if (sinceCall < *droppedFrom - 1e-9) return std::min(length, *droppedFrom - sinceCall);
        const double droppedUntil = *droppedFrom + framing.dropped;
        return sinceCall < droppedUntil - 1e-9 ? droppedUntil - sinceCall : length;
    }

    /// One frame, with the thumb's touches before it, as a device hands them out.
    void Frame() {
        stepping = NextFrame();
        wallClock += stepping;
        thumb.Step(stepping);
        engine->Step(stepping);
        sinceCall += stepping;
    }
    void PlayToTheEnd() {
        while (ball.ends == 0 && sinceCall < 30) Frame();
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

    /// Plays one ball the column's way and answers its outcome; a let-go column lifts after `metAt` of the ball's
    /// flight, or after the ball reaches the bat if no sweep met it.
    int Bat(const Delivery& delivery, const Flight& flight, const bot::Batter::Stroke& stroke, const Column& column,
            float sweepSpeed, std::optional<double> metAt = std::nullopt) {
        const auto crossing = Crossing(flight, stroke.hittingZ);
        EXPECT_TRUE(crossing) << delivery.key;
        if (!crossing) return -1;
        // The moment when the ball is that much of its flight after reaching the bat.
        const auto arrival = [&](double after) { return Later(flight, crossing->first + after); };
        const bool isHeld = column.kind == Column::Held;
        const Vector2 end = kOpenSpace + Way(stroke) * (isHeld ? kPick : kSwipeLength);
        const double travel = isHeld ? kDragTime : kSwipeLength / sweepSpeed;
        const double share = bot::ShareBeforeCentre(kOpenSpace, end, centres.at(stroke.button));
        const double through = column.kind == Column::LetGo ? 0 : column.offset;
        const double start = column.shift + (isHeld                         ? kPressAt
                                             : column.kind == Column::Flick ? arrival(column.offset) - travel
                                                                            : arrival(through) - share * travel);
        const double hold =
            column.kind == Column::Sweep   ? kSweepHold
            : column.kind == Column::Flick ? 0
            : isHeld                       ? kHeldForGood
                     : Later(flight, metAt.value_or(crossing->first) + column.offset) + column.shift - start - travel;
        Bowl(delivery);
        // The ball sets off at the end of the frame that sees its release, so the screen's ticks are laid from there:
        // the same touches then meet the same ball at any framing.
        thumb = bot::Thumb(0, {screen.rate, Time::RealNow() + flight.releasedAt + screen.phase, screen.reportsStill});
        EXPECT_GT(start, kPressBefore) << delivery.key << ", " << column.name << ": pressed before the call";
        droppedFrom = flight.droppedFrom;
        thumb.Start({.from = kOpenSpace,
                     .to = end,
                     .rest = kPressBefore,
                     .travel = travel,
                     .hold = hold,
                     .at = Time::RealNow() + start - kPressBefore});
        PlayToTheEnd();
        droppedFrom.reset();
        // The release is seen by the frame that holds it, which may be as long as the framing's longest.
        EXPECT_LT(std::abs(releasedAt - flight.releasedAt), std::ranges::max(framing.lengths) + 0.01)
            << delivery.key << ": the run-up changed";
        return ball.outcomes.empty() ? -1 : ball.outcomes.front();
    }

    std::map<std::string, Vector2> centres;
    Ref<GameObject> delivered;
    double releasedAt = -1;
    /// The frame being played, and how many have been, for the framing's turn.
    double stepping = kFrame;
    std::size_t framesPlayed = 0;
    /// When the dropped frame of this ball starts, after the call.
    std::optional<double> droppedFrom;
};

}  // namespace brix

#include <cmath>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "MatchTest.h"
#include "engine/core/Time.h"
#include "engine/device/Input.h"
#include "engine/math/Random.h"
#include "game/batting/input/FloatingJoystick2.h"
#include "game/batting/input/JoystickDecider.h"

namespace brix {
namespace {

constexpr int kRates[] = {30, 60, 144};

/// One finger path, played at several frame rates. The screen reports the finger on its own clock, out of step with the
/// frames, where it is then, and each report reaches the game with the first frame after it: the same reports at every
/// rate, so that nothing but the frames differs.
class SwingRate : public MatchTest {
protected:
    /// A stroke's way on the stick, down for the drive and right for the pull, and the ball that it is played at, of
    /// medium pace, which reaches the bat about a second after the release.
    struct Stroke {
        int level;
        const char* ball;
        Vector2 way;
    };
    static constexpr Stroke kDrive{1, "0_1_53", {0, -1}};
    static constexpr Stroke kPull{6, "0_1_45", {1, 0}};
    /// The drive played at a ball that its outside edge meets.
    static constexpr Stroke kDriveEdged{6, "0_1_11", {0, -1}};

    /// How far past the backlift the finger is, along the stroke's way, a time after the release; straight on between
    /// these places, and a jump where two share a time.
    struct Place {
        double time;
        float distance;
    };
    using Path = std::vector<Place>;

    static float Along(const Path& path, double time) {
        float distance = 0;
        for (std::size_t i = 0; i < path.size() && path[i].time <= time; ++i) {
            const bool isLast = i + 1 == path.size() || path[i + 1].time == path[i].time;
            distance = isLast ? path[i].distance
                              : math::Lerp(path[i].distance, path[i + 1].distance,
                                           math::Clamp01(static_cast<float>((time - path[i].time) /
                                                                            (path[i + 1].time - path[i].time))));
        }
        return distance;
    }

    /// Bowls the stroke's ball at `framesASecond`, presses as it is released and follows the path until the ball is
    /// met. The first frame ends `phase` of a frame later than the others would. `beforeFrame` runs before each frame,
    /// with the time since the release at which the frame ends.
    BallHit Meet(int framesASecond, const Path& path, const std::function<void(double)>& beforeFrame = {}) {
        StartNets(stroke.level);
        frame = 1.0 / framesASecond;
        Release(stroke.ball);
        const double released = Time::RealNow();
        const Ref<GameObject> delivered = GameObject::Find("Ball2Frame/Ball2");
        std::vector<std::pair<double, float>> flight;
        const auto at = [&](double moment) { return kOpenSpace + stroke.way * (kPick + Along(path, moment)); };
        Input::Post({.kind = InputEvent::Kind::FingerDown, .position = kOpenSpace, .time = released});
        double time = frame * (1 + phase);
        double nextReport = touchPhase / touchRate;
        bool isDown = true;
        // The reports up to the end of the next frame, and the lift.
        const auto reportTo = [&](double end) {
            const std::optional<double> lift = isLiftPostedAsPlaytest && liftAt && *liftAt <= end ? end : liftAt;
            for (; isDown && nextReport <= end; nextReport += 1 / touchRate) {
                if (lift && *lift <= nextReport) break;
                Input::Post(
                    {.kind = InputEvent::Kind::FingerMove, .position = at(nextReport), .time = released + nextReport});
            }
            if (isDown && lift && *lift <= end) {
                Input::Post({.kind = InputEvent::Kind::FingerUp, .position = at(*lift), .time = released + *lift});
                isDown = false;
            }
            if (!isDown && pressAgainAt && *pressAgainAt <= end) {
                Input::Post(
                    {.kind = InputEvent::Kind::FingerDown, .position = kOpenSpace, .time = released + *pressAgainAt});
                pressAgainAt.reset();
            }
        };
        reportTo(time);
        engine->Step(time);
        for (int frames = 0; !ball.hit && time < 5; ++frames) {
            flight.emplace_back(time, delivered->Position().z);
            const double length = FrameAfter(time, frames);
            time += length;
            if (beforeFrame) beforeFrame(time);
            reportTo(time);
            engine->Step(length);
        }
        Time::SetScale(1);
        const BallReport& report = PlayOut();
        Input::Post({.kind = InputEvent::Kind::FingerUp, .time = NextFrameTime(frame)});
        Play(0.1);
        EXPECT_TRUE(report.hit) << framesASecond << " frames a second";
        const BallHit hit = report.hit.value_or(BallHit{});
        metAt = WhenAt(flight, hit.contactPoint.z);
        return hit;
    }

    /// When the ball came to `z`: between the frames that saw it before it was met, or after the last, going on as it
    /// went between the last two.
    static double WhenAt(const std::vector<std::pair<double, float>>& flight, float z) {
        std::size_t i = 1;
        while (i + 1 < flight.size() && flight[i].second > z) ++i;
        const auto [before, from] = flight.at(i - 1);
        const auto [after, to] = flight.at(i);
        return std::lerp(before, after, static_cast<double>((from - z) / (from - to)));
    }

    /// The length of the frame that starts at that time after the release, the given count of frames after the first.
    double FrameAfter(double start, int count) const {
        if (longFrameEndsAt) {
            const double longStart = *longFrameEndsAt - longFrame;
            if (start < longStart - 1e-9 && start + frame > longStart) return longStart - start;
            if (start >= longStart - 1e-9 && start < *longFrameEndsAt) return *longFrameEndsAt - start;
        }
        return frameCycle.empty() ? frame : frameCycle[static_cast<std::size_t>(count) % frameCycle.size()];
    }

    /// How near the stroke at 30 and at 144 frames a second comes to the same at 60, with the ball passing the bat at
    /// each of `phases` moments of a frame: in degrees, the way of each ball and the mean way over the phases, where
    /// given, and whether each ball has the same force.
    struct Alike {
        int phases;
        std::optional<float> eachWay;
        std::optional<float> meanWay;
        bool isForceEqual = false;
    };

    /// Plays each stroke's sweep, held on, at every rate with the ball passing the bat at `phases` moments of a frame,
    /// and hands each hit and when its ball passed the bat to `check`, which may play the sweep again another way.
    using Swing = std::pair<Stroke, Path>;
    void ForEverySweptBall(std::span<const Swing> plays, int phases,
                           const std::function<void(int rate, const Path& sweep, const BallHit& swept)>& check) {
        for (const auto& [played, sweep] : plays) {
            stroke = played;
            for (const int rate : kRates) {
                for (int step = 0; step < phases; ++step) {
                    phase = static_cast<double>(step) / phases;
                    liftAt.reset();
                    const BallHit swept = Meet(rate, sweep);
                    SCOPED_TRACE(testing::Message() << stroke.ball << ", " << rate << " frames a second, " << step
                                                    << "/" << phases << " into a frame");
                    check(rate, sweep, swept);
                }
            }
        }
        liftAt.reset();
        pressAgainAt.reset();
    }

    void ExpectAlikeAtEveryMomentOfAFrame(const Path& path, const Alike& alike) {
        std::vector<Vector3> ways(std::size(kRates));
        for (int step = 0; step < alike.phases; ++step) {
            phase = static_cast<double>(step) / alike.phases;
            std::vector<BallHit> hits;
            for (std::size_t r = 0; r < ways.size(); ++r) {
                hits.push_back(Meet(kRates[r], path));
                ways[r] += hits.back().direction.Normalized();
            }
            for (const std::size_t other : {0U, 2U}) {
                SCOPED_TRACE(testing::Message() << kRates[other] << " against 60 frames a second, " << step << "/"
                                                << alike.phases << " into a frame");
                if (alike.eachWay) {
                    EXPECT_LT(Angle(hits[other].direction, hits[1].direction), *alike.eachWay);
                }
                if (alike.isForceEqual) {
                    EXPECT_EQ(hits[other].force, hits[1].force);
                }
            }
        }
        for (const std::size_t other : {0U, 2U}) {
            if (alike.meanWay) {
                EXPECT_LT(Angle(ways[other], ways[1]), *alike.meanWay)
                    << kRates[other] << " against 60 frames a second";
            }
        }
    }

    Stroke stroke = kDrive;
    /// Shifts every frame after the first by that share of a frame.
    double phase = 0;
    /// How often the screen reports the finger, and the share of the time between two reports by which its first
    /// comes after the release.
    double touchRate = 120;
    double touchPhase = 0.3;
    /// Frames of these lengths in turn, in place of the rate's, after the first.
    std::vector<double> frameCycle;
    /// One frame this long, which ends at that time after the release: a frame that the device dropped.
    std::optional<double> longFrameEndsAt;
    double longFrame = 0;
    /// When the finger is let go of, after the release: the frame that ends next reports it, with that time.
    std::optional<double> liftAt;
    /// Whether the lift comes as playtest posts it: playtest cannot tell when within a frame a finger left, so it
    /// stamps the lift with the end of the frame that sees it, where the finger then is.
    bool isLiftPostedAsPlaytest = false;
    /// When the finger presses again after the lift, after the release.
    std::optional<double> pressAgainAt;
    /// When the last ball met came to the place where it was met, after the release.
    double metAt = 0;
};

TEST_F(SwingRate, ASweepMeetsTheBallWhereItPassesTheBat) {
    // From the backlift down past the stick's centre, 150 below it, as the ball arrives, and on to the far rim.
    const Path sweep{{0.81, 0}, {1.14, 300}};
    std::vector<float> z;
    for (const int rate : kRates) z.push_back(Meet(rate, sweep).contactPoint.z);
    EXPECT_NEAR(z[0], z[1], 0.15F) << "30 against 60 frames a second";
    EXPECT_NEAR(z[2], z[1], 0.15F) << "144 against 60 frames a second";
}

TEST_F(SwingRate, TheFaceOpensAlikeAtEveryRate) {
    // Taken to the stick's centre, jerked back a little, eased back towards the backlift, then swept through the ball.
    const Path steppedBack{{0.05, 0}, {0.25, 150}, {0.3, 150}, {0.3, 126}, {0.7, 45}, {0.86, 45}, {1.15, 300}};
    std::vector<float> rises;
    for (const int rate : kRates) rises.push_back(Meet(rate, steppedBack).direction.y);
    EXPECT_NEAR(rises[0], rises[1], 0.15F) << "30 against 60 frames a second, stepped back";
    EXPECT_NEAR(rises[2], rises[1], 0.15F) << "144 against 60 frames a second, stepped back";

    for (const int rate : kRates) {
        // Held at the backlift, when the stick is placed afresh under the still finger just before the ball.
        bool isPlaced = false;
        const auto rePlace = [&isPlaced](double time) {
            if (time >= 0.94 && !std::exchange(isPlaced, true)) {
                JoystickDecider::instance->singleJoystick->UpdateJoystickShape(ShotType::Pulls, 100,
                                                                               kOpenSpace + Vector2{0, -kPick});
            }
        };
        EXPECT_LT(Meet(rate, {}, rePlace).direction.y, 0) << rate << " frames a second, placed afresh";
        // Held, then taken slowly to the stick's centre while the clock stands still: the stick lets go as the clock
        // stops, and no stroke is played until it runs again.
        const auto freeze = [](double time) { Time::SetScale(time >= 0.95 && time < 1.95 ? 0 : 1); };
        const BallHit frozen = Meet(rate, {{0.95, 0}, {1.95, 165}}, freeze);
        EXPECT_LT(frozen.direction.y, 0) << rate << " frames a second, frozen";
        EXPECT_EQ(frozen.force, Meet(rate, {}).force) << rate << " frames a second, frozen: no swipe";
    }
}

TEST_F(SwingRate, TheBallIsMetOnItsOwnFlightAtEveryRate) {
    // A held drive and a pull swept through the ball, which passes the bat at four moments of a frame. The ball dips
    // between two frames: a straight line from one frame's place to the next is up to 0.0009 below it at 30 frames a
    // second, and would meet the bat there.
    const std::pair<Stroke, Path> plays[] = {{kDrive, {}}, {kPull, {{0.81, 0}, {1.14, 300}}}};
    for (const auto& [played, path] : plays) {
        stroke = played;
        for (const double framePhase : {0.0, 0.25, 0.5, 0.75}) {
            phase = framePhase;
            const Vector3 reference = Meet(240, path).contactPoint;
            EXPECT_LT(Distance(Meet(30, path).contactPoint, reference), 2e-5F)
                << stroke.ball << ", 30 against 240 frames a second, " << framePhase << " of a frame in";
        }
    }
}

TEST_F(SwingRate, APullAndAnOutsideEdgeLeaveAsTheBatWasTurnedWhenItMetTheBall) {
    // From the backlift along the stroke's way past the stick's centre as the ball arrives, and on to the far rim.
    const Path sweep{{0.81, 0}, {1.14, 300}};
    for (const auto& [played, quality] : {std::pair{kPull, ContactQuality::Contact_Quality_0},
                                          std::pair{kDriveEdged, ContactQuality::Contact_Quality_2}}) {
        stroke = played;
        std::vector<Vector3> ways;
        for (const int rate : kRates) {
            const BallHit hit = Meet(rate, sweep);
            EXPECT_EQ(hit.quality, quality) << stroke.ball << ", " << rate << " frames a second";
            ways.push_back(hit.direction);
        }
        EXPECT_LT(Angle(ways[0], ways[1]), 3) << stroke.ball << ", 30 against 60 frames a second";
        EXPECT_LT(Angle(ways[2], ways[1]), 3) << stroke.ball << ", 144 against 60 frames a second";
    }
}

TEST_F(SwingRate, ABatThatCameToTheRimJustBeforeTheBallMetItThere) {
    // From the backlift to the far rim at 2400 units a second, which it reaches 8 ms before the ball passes the bat,
    // with the ball passing at every moment of a frame.
    ExpectAlikeAtEveryMomentOfAFrame({{0.846, 0}, {0.971, 300}}, {.phases = 6, .eachWay = 1, .isForceEqual = true});
}

TEST_F(SwingRate, AStrokePickedJustBeforeTheBallMeetsItFromThePick) {
    // Pressed at the release and held still, then flicked at 1800 units a second, so that the drag picks the drive
    // 30 ms before the ball passes the bat. When a frame's drag set off from the still finger no report tells, so
    // each ball may leave a little apart from its line at 60 frames a second, but not on the whole: the ball passes at
    // every moment of a frame, and the mean way at each rate is that at 60. The force is the flick's at every moment,
    // even for a ball met in the frame of the pick.
    ExpectAlikeAtEveryMomentOfAFrame({{0, -kPick}, {1.0025, -kPick}, {1.17, 300}},
                                     {.phases = 12, .meanWay = 1, .isForceEqual = true});
}

TEST_F(SwingRate, AFastFlickMeetsTheBallWhereItsSwingHadTakenTheBat) {
    // Pressed at the release and held still, then flicked through the stick at 1800 units a second 70 ms before the
    // ball passes the bat, which the swing turns and slides six times as far in a frame at 30 as at 144 frames a
    // second.
    ExpectAlikeAtEveryMomentOfAFrame({{0, -kPick}, {0.953, -kPick}, {1.12, 300}}, {.phases = 6, .eachWay = 2});
}

TEST_F(SwingRate, AFlickPickedJustBeforeTheBallAddsItsSwipeAtEveryRate) {
    // Pressed at the release and held, then flicked at 1800 units a second so that the drag picks the drive up to
    // 30 ms before the ball passes the bat, at every moment of a frame: the ball is hit with the swipe as it was when
    // it passed, not as the frame's end found it.
    Meet(60, {{0, 0}});
    const double passed = metAt;
    constexpr int kPhases = 12;
    std::vector<float> forces(std::size(kRates));
    for (const double before : {0.03, 0.02, 0.01, 0.005, 0.0}) {
        const Path flick{{0, -kPick}, {passed - before, -kPick}, {passed - before + 0.1675, 300}};
        for (int step = 0; step < kPhases; ++step) {
            phase = static_cast<double>(step) / kPhases;
            for (std::size_t r = 0; r < forces.size(); ++r) forces[r] += Meet(kRates[r], flick).force / (5 * kPhases);
        }
    }
    EXPECT_NEAR(forces[0], forces[1], 0.05F) << "30 against 60 frames a second";
    EXPECT_NEAR(forces[2], forces[1], 0.05F) << "144 against 60 frames a second";
}

TEST_F(SwingRate, ABatLetGoOfJustAfterTheBallPassedItMetTheBallAsSweptAndJustBeforeItWasClosed) {
    // A drive swept at 900 units a second, and a pull and an outside edge at 1800, which the swing turns furthest in
    // the moment between a frame and the lift.
    const Path atNineHundred{{0.81, 0}, {1.14, 300}};
    const Path atEighteenHundred{{0.8925, 0}, {1.0575, 300}};
    const Swing strokes[] = {{kDrive, atNineHundred}, {kPull, atEighteenHundred}, {kDriveEdged, atEighteenHundred}};
    // The ball passes the bat at every moment of a frame, and the finger lifts a little after or before it, in the
    // frame in which it passes or in another.
    constexpr double kLifts[] = {0.005, 0.012, 0.02, -0.005, -0.012, -0.02, -0.1};
    ForEverySweptBall(strokes, 12, [this, &kLifts](int rate, const Path& sweep, const BallHit& swept) {
        const bool isClean = swept.quality == ContactQuality::Contact_Quality_0;
        if (isClean) {
            ASSERT_GT(swept.direction.y, 0.3F);
        }
        const double passed = metAt;
        for (const double lift : kLifts) {
            liftAt = passed + lift;
            SCOPED_TRACE(testing::Message() << "let go " << std::abs(lift) << " s " << (lift > 0 ? "after" : "before")
                                            << " the ball passed");
            const BallHit hit = Meet(rate, sweep);
            if (lift > 0) {
                EXPECT_EQ(hit.quality, swept.quality);
                EXPECT_LT(Angle(hit.direction, swept.direction), 1);
            } else if (isClean) {
                EXPECT_LT(hit.direction.y, 0);
            }
        }
    });
}

TEST_F(SwingRate, ALiftPostedAsPlaytestPostsItInTheFrameOfTheBallMeetsTheBallAsSwept) {
    // A drive swept at 900 units a second and a pull at 1800, let go of in the frame in which the ball passes the bat,
    // with the ball passing at every moment of a frame. Stamped with that frame's end, the lift comes after the ball,
    // as a lift timed at its own moment just after the ball does.
    const Swing strokes[] = {{kDrive, {{0.81, 0}, {1.14, 300}}}, {kPull, {{0.8925, 0}, {1.0575, 300}}}};
    ForEverySweptBall(strokes, 12, [this](int rate, const Path& sweep, const BallHit& swept) {
        liftAt = metAt;
        isLiftPostedAsPlaytest = true;
        const BallHit lifted = Meet(rate, sweep);
        isLiftPostedAsPlaytest = false;
        EXPECT_EQ(lifted.quality, swept.quality);
        EXPECT_EQ(lifted.force, swept.force);
        EXPECT_LT(Angle(lifted.direction, swept.direction), 1);
    });
}

TEST_F(SwingRate, ABatLetGoOfAndPressedAgainJustAfterTheBallMetItAsSwept) {
    // A drive swept through the ball at 900 units a second, let go of 4 ms after the ball passed and pressed again 2 ms
    // later, before the frame in which the ball passed may be judged: that frame is still read from the first press.
    const Swing drive[] = {{kDrive, {{0.81, 0}, {1.14, 300}}}};
    ForEverySweptBall(drive, 12, [this](int rate, const Path& sweep, const BallHit& swept) {
        const double lift = metAt + 0.004;
        liftAt = lift;
        const BallHit lifted = Meet(rate, sweep);
        liftAt = lift;
        pressAgainAt = lift + 0.002;
        const BallHit pressedAgain = Meet(rate, sweep);
        EXPECT_LT(Angle(lifted.direction, swept.direction), 1);
        EXPECT_LT(Angle(pressedAgain.direction, swept.direction), 1);
        EXPECT_EQ(pressedAgain.force, swept.force);
    });
}

TEST_F(SwingRate, TheSameTouchesBatAlikeWhateverTheFrames) {
    // A screen that reports 60 times a second, out of step with the frames. A pull and a drive swept through the ball
    // at 900 units a second, a pull at 1800, a held drive, and a drive whose sweep ends 0.08 s before the ball.
    touchRate = 60;
    touchPhase = 0.37;
    const Path through{{0.81, 0}, {1.14, 300}};
    const Path fast{{0.8925, 0}, {1.0575, 300}};
    const Path endsEarly{{0.567, 0}, {0.897, 300}};
    const std::pair<Stroke, Path> plays[] = {
        {kPull, through}, {kPull, fast}, {kDrive, through}, {kDrive, {}}, {kDrive, endsEarly}};
    // Steady frames, 1/30 and 1/60 in turn, and lengths from 1/70 to 1/25 at random.
    std::vector<std::pair<std::string, std::vector<double>>> framings;
    for (const int rate : {30, 60, 144}) framings.emplace_back(std::to_string(rate), std::vector{1.0 / rate});
    framings.emplace_back("1/30 and 1/60", std::vector{1.0 / 30, 1.0 / 60});
    RandomGenerator random(7);
    std::vector<double> uneven;
    for (int i = 0; i < 40; ++i) uneven.push_back(random.Range(1.0F / 70, 1.0F / 25));
    framings.emplace_back("uneven", uneven);
    for (const auto& [played, path] : plays) {
        stroke = played;
        for (const double framePhase : {0.0, 0.5}) {
            phase = framePhase;
            frameCycle.clear();
            const BallHit reference = Meet(240, path);
            for (const auto& [name, lengths] : framings) {
                frameCycle = lengths;
                const BallHit hit = Meet(static_cast<int>(std::lround(1 / lengths.front())), path);
                SCOPED_TRACE(testing::Message() << stroke.ball << ", " << name << " frames against 240 a second, "
                                                << framePhase << " of a frame in");
                EXPECT_LT(Angle(hit.direction, reference.direction), 3);
                EXPECT_EQ(hit.force, reference.force);
                EXPECT_EQ(hit.quality, reference.quality);
            }
        }
    }
}

TEST_F(SwingRate, AFlickPickedOnAnyMoveOfAFrameHasThePaceOfOnePickedByOneMoveAFrame) {
    // Pressed at the release and held still, then flicked at 1800 units a second through the ball, reported 120 and
    // 240 times a second: at 60 frames a second the pick comes on the second or the fourth move of a frame.
    const Path flick{{0, -kPick}, {0.953, -kPick}, {1.12, 300}};
    const auto pickPace = [this, &flick](int framesASecond) {
        std::optional<float> pace;
        // As the reports have told it by the ball: the way on from a pick made just after a rest tells its pace.
        const BallHit hit = Meet(framesASecond, flick, [&pace](double) {
            if (const auto pick = JoystickDecider::instance->GetSingleJoystick()->Pick()) pace = pick->pace;
        });
        return std::pair{pace.value_or(0), hit.force};
    };
    for (const double rate : {120.0, 240.0}) {
        touchRate = rate;
        // The stick learns how often the screen reports from a finger on the move.
        pickPace(60);
        for (const double reportPhase : {0.1, 0.6}) {
            touchPhase = reportPhase;
            const auto [alone, aloneForce] = pickPace(static_cast<int>(rate));
            const auto [shared, sharedForce] = pickPace(60);
            EXPECT_GT(alone, 3) << rate << " reports a second";
            EXPECT_FLOAT_EQ(shared, alone) << rate << " reports a second, " << reportPhase;
            EXPECT_EQ(sharedForce, aloneForce) << rate << " reports a second, " << reportPhase;
        }
    }
}

TEST_F(SwingRate, AFrameDroppedAtTheBallKeepsTheStroke) {
    // A drive swept through the ball at 900 units a second, and the same drive held, at 60 frames a second with a
    // screen that reports 120 times a second. The long frame ends just after the ball passed the bat, and every
    // report made during it comes with it.
    const Path through{{0.81, 0}, {1.14, 300}};
    const BallHit steady = Meet(60, through);
    const double passed = metAt;
    const BallHit held = Meet(60, {});
    for (const double dropped : {0.1, 0.25}) {
        longFrame = dropped;
        longFrameEndsAt = passed + 0.005;
        const BallHit swept = Meet(60, through);
        const BallHit still = Meet(60, {});
        SCOPED_TRACE(testing::Message() << "a frame of " << dropped << " s");
        EXPECT_LT(still.direction.y, 0) << "a held bat blocks";
        EXPECT_GT(swept.direction.y, 0.3F) << "a sweep through the ball is met swept";
        // Up to a tenth of a second the engine keeps the whole frame, and nothing may move.
        if (dropped <= Time::kLongestFrame) {
            EXPECT_LT(Angle(swept.direction, steady.direction), 3);
            EXPECT_EQ(swept.force, steady.force);
            EXPECT_LT(Angle(still.direction, held.direction), 3);
        }
    }
    longFrameEndsAt.reset();
}

TEST_F(SwingRate, ASweepThroughAFrameThatTheEngineCutsKeepsItsPace) {
    // A gentle drive, whose pace lies between the swipe's thresholds, swept on through a frame of 0.25 s that ends
    // just after the ball passed the bat: the engine counts 0.1 s of it, but the finger moved for all of it.
    const Path gentle{{0.64, 0}, {1.14, 250}};
    const BallHit steady = Meet(60, gentle);
    longFrame = 0.25;
    longFrameEndsAt = metAt + 0.005;
    const BallHit cut = Meet(60, gentle);
    longFrameEndsAt.reset();
    EXPECT_EQ(cut.force, steady.force) << "the swipe's pace";
    EXPECT_LT(Angle(cut.direction, steady.direction), 10) << "the face's turn and opening";
}

}  // namespace
}  // namespace brix

/*
 * Plays whole deliveries through the match and checks how each one ends: which outcomes are
 * reported, how many, and when. A test starts the nets at a level, then releases a delivery by key
 * or raises the events itself; PlayOut runs the game on, and the shared `ball` report collects
 * what was heard. Where a test needs a given hit, it enters as a contact event with a chosen
 * velocity and place, so no bat has to meet the ball. The shared `frame` sets how long a frame
 * lasts, which lets one flight be repeated at several rates.
 */
#include <map>

#include <algorithm>
#include "MatchTest.h"
#include "content/match/Tuning.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "game/batting/fielding/FielderController.h"
#include "game/batting/fielding/FielderManager.h"
#include "game/batting/stumps/StumpsCollisionType.h"
#include "game/delivery/ball/Ball2Controller.h"
#include "game/delivery/ball/Ball3Controller.h"
#include "game/delivery/ball/FakeCollisionType.h"
#include "game/delivery/tables/DeliveryKey.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/state/BallOutcome.h"
#include "game/frame/state/GlobalVariables.h"
#include "game/frame/state/HalvaneConfig.h"

namespace brix {
namespace {

class Outcome : public MatchTest {
protected:
    /// Plays on long enough to hear a second outcome or end.
    void ExpectOneOutcomeAndOneEnd() {
        PlayOut();
        // A lone wicket gets no extra time. A single dot, but also an empty or doubled list, is
        // followed by another 2.1 seconds before the counts are checked.
        Play(ball.outcomes == std::vector{kOutcomeWicket} ? 0 : 2.1);
        // A failed ASSERT leaves only this helper, so a caller that goes on to read `outcomes[0]`
        // has to wrap the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_EQ(ball.outcomes.size(), 1U);
        ASSERT_EQ(ball.ends, 1);
    }

    // The contact follows the release with no frame between them, so the flight depends on `from`
    // and `velocity` and not on how far the delivery has come. The event takes speed and direction
    // apart, hence the length and the normalized vector.
    void Hit(Vector3 velocity, Vector3 from = {0, 0.8F, 0.6F}) {
        Release("0_1_33");
        HalvEventHandler::TriggerEvent(EventID::EVENT_BALL2_CONTACT_WITH_BAT,
                                       BallHit{velocity.Length(), velocity.Normalized(), from}.ToTable());
    }

    /// Hits at `rate` frames a second, after a first frame `phase` of one long, which moves the frames' ends along the
    /// flight; then plays the delivery out.
    const BallReport& HitAtFrameRate(Vector3 velocity, Vector3 from, int rate, double phase) {
        Hit(velocity, from);
        // At 60 a second and phase 0.25 the first frame lasts 1/240 s, and later frames end at
        // 1/240 + n/60 s. `frame` keeps the full length afterwards, so the next hit must set it
        // again, as this method does.
        frame = phase / rate;
        Play(frame);
        frame = 1.0 / rate;
        return PlayOut();
    }

    static constexpr int kRates[] = {30, 60, 144};
    static constexpr double kPhases[] = {0, 0.125, 0.25, 0.375, 0.5, 0.625, 0.75, 0.875};
    const Ball3Controller::Distances distances =
        Ball3Controller::DistancesForStadiumScale(HalvaneConfig::STADIUM_SCALE);
};

class OutcomeAtAnyFrameRate : public Outcome, public ::testing::WithParamInterface<int> {
protected:
    // The test parameter is already set when the fixture is constructed, so the frame length holds
    // from the first frame of the test body.
    OutcomeAtAnyFrameRate() { frame = 1.0 / GetParam(); }
};

TEST_P(OutcomeAtAnyFrameRate, EveryDeliveryLeftAloneEndsOnce) {
    // Level 5 is needed for the wickets counted below: on level 4 a ball that would bowl the
    // batter ends as a dot, as NobodyIsBowledOnTheFirstFiveLevels checks.
    StartNets(5);
    int bowled = 0;
    for (const DeliveryKey& key : DeliveryKey::All()) {
        if (key.releasePoint != 1) continue;
        SCOPED_TRACE(key.ToString());
        Release(key.ToString());
        ASSERT_NO_FATAL_FAILURE(ExpectOneOutcomeAndOneEnd());
        // Reading the first outcome is sound only because the line above returns from the test
        // unless there is exactly one.
        ASSERT_EQ(ball.outcomes[0], ball.wasBowled ? kOutcomeWicket : kOutcomeDot);
        bowled += ball.wasBowled;
    }
    // The count may differ a little between frame rates, so 112 to 118 bowled deliveries pass.
    EXPECT_NEAR(bowled, 115, 3);
}

TEST_P(OutcomeAtAnyFrameRate, EveryHitEndsOnce) {
    for (const int level : {0, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}) {
        StartNets(level);
        for (int hit = 0; hit < 40; ++hit) {
            const Vector3 angles{Random::Range(-89.0F, 60.0F), Random::Range(0.0F, 360.0F), 0};
            const float speed = Random::Range(7.0F, 19.0F);
            // The hits are random, so the trace carries level, speed and angles; without them a
            // failing hit could not be repeated.
            SCOPED_TRACE(testing::Message()
                         << "level " << level << ", " << speed << " at " << angles.x << ", " << angles.y);
            Hit(Quaternion::Euler(angles) * Vector3::Forward() * speed);
            ASSERT_NO_FATAL_FAILURE(ExpectOneOutcomeAndOneEnd());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(FramesASecond, OutcomeAtAnyFrameRate, ::testing::Values(20, 60, 144),
                         ::testing::PrintToStringParamName());

TEST_F(Outcome, DependsOnWhereTheBallGetsTo) {
    // The first four balls start with almost no speed and drop where they are, so `from` alone
    // decides their runs: 17.8 out gives one, 18.2 gives two. The others start near the bat and
    // depend on their velocity.
    const struct {
        const char* what;
        Vector3 from, velocity;
        int outcome;
    } cases[] = {
        {"stops inside the ring", {0, 0.3F, 17.8F}, {0, -0.1F, 0}, 1},
        {"stops just beyond it", {0, 0.3F, 18.2F}, {0, -0.1F, 0}, 2},
        {"stops in the deep", {0, 0.3F, 24.6F}, {0, -0.1F, 0}, 3},
        {"stops just short of the rope", {0, 0.1F, 32.7F}, {0, -0.1F, 0}, 3},
        {"bounces over the rope", {0, 0.8F, 0.6F}, {0, 6, 18}, kOutcomeFour},
        {"carries the rope", {0, 0.8F, 0.6F}, {0, 13, 13}, kOutcomeSix},
        {"goes straight up", {3, 0.8F, 0.6F}, {0, 15, 0}, kOutcomeWicket},
        {"is edged to the keeper", {0.6F, 0.8F, 0.6F}, {1, 2, -9}, kOutcomeWicket},
    };
    StartNets(5);
    for (const auto& [what, from, velocity, outcome] : cases) {
        Hit(velocity, from);
        EXPECT_EQ(PlayOut().outcomes, std::vector{outcome}) << what;
    }
}

TEST_F(Outcome, AtTheRopeIsFourOrSixByTheHeightWhereTheBallCrossesIt) {
    // Straight out from the centre at kOut a second, from kShort inside the rope.
    constexpr float kOut = 12;
    // At 12 a second the ball needs 0.12 / 12 = 0.01 s to the rope. That is less than one frame at
    // 30 or 60 a second, so a full first frame ends with the ball already beyond it.
    constexpr float kShort = 0.12F;
    const struct {
        float heightAtRope, rise;
        int outcome;
    } cases[] = {
        // Falling: by the frame's end, a ball that crossed above the grounded height may be below it, or have landed.
        {0.17F, -5, kOutcomeSix},
        {0.13F, -5, kOutcomeFour},
        // Rising: by the frame's end, one that crossed below it may be above it.
        {0.13F, 4, kOutcomeFour},
        {0.17F, 4, kOutcomeSix},
    };
    StartNets(5);
    const Vector3 centre = Ball3Controller::Instance->pitchCentre->Position();
    const float gravity = Tuning::Get().hitBall.gravity;
    const float time = kShort / kOut;
    for (const int rate : kRates) {
        for (const double phase : kPhases) {
            for (const auto& [heightAtRope, rise, outcome] : cases) {
                // Solves the flight backwards for the starting height, with gravity counted as
                // positive downwards. For 0.17 at the rope and a rise of -5 the ball starts at
                // 0.17 + 0.05 plus the small fall gravity adds in 0.01 s.
                const float height = heightAtRope - rise * time + gravity * time * time / 2;
                const Vector3 from = centre + Vector3{0, height, distances.boundaryDistance - kShort};
                EXPECT_EQ(HitAtFrameRate({0, rise, kOut}, from, rate, phase).outcomes, std::vector{outcome})
                    << rate << " a second, phase " << phase << ", at the rope " << heightAtRope << " going " << rise;
            }
        }
    }
}

TEST_F(Outcome, TheMarksAndTheRopeAreHeardAsTheBallCrossesThem) {
    // From 9.5 out and 1 up the ball starts about 9.55 from the centre, just inside the first mark
    // at 10, so it crosses all three marks in flight.
    constexpr Vector3 kVelocity{0, 4, 25};
    StartNets(5);
    const Vector3 centre = Ball3Controller::Instance->pitchCentre->Position();
    const Ref<GameObject> hitBall = Ball3Controller::Instance->ball3;
    const std::map<EventID, float> marks{{EventID::EVENT_2RUNMARK_CROSSED, 10},
                                         {EventID::EVENT_3RUNMARK_CROSSED, distances.distanceForThreeRuns},
                                         {EventID::EVENT_OUTCOME_UPDATE, distances.boundaryDistance}};
    std::map<EventID, float> pastMark;
    const Object listening;
    HalvEventHandler::Observers().Add(&listening, [&](EventID event, const Payload&) {
        // The distance has to be taken while the event is being heard; after PlayOut the ball is
        // somewhere else. It is measured in three dimensions, height included.
        if (marks.contains(event)) pastMark[event] = Distance(hitBall->Position(), centre) - marks.at(event);
    });
    for (const int rate : kRates) {
        for (const double phase : kPhases) {
            // Without this, a mark heard in an earlier flight would hide one that this flight
            // failed to report.
            pastMark.clear();
            EXPECT_EQ(HitAtFrameRate(kVelocity, centre + Vector3{0, 1, 9.5F}, rate, phase).outcomes,
                      std::vector{kOutcomeSix});
            for (const auto& [event, mark] : marks) {
                SCOPED_TRACE(testing::Message() << rate << " a second, phase " << phase << ", mark " << mark);
                // Must come before the lookups below: `operator[]` would insert 0 for a mark never
                // heard, and 0 passes both checks.
                ASSERT_TRUE(pastMark.contains(event));
                EXPECT_GE(pastMark[event], 0);
                // Heard before the ball has moved on another physics step.
                EXPECT_LE(pastMark[event], kVelocity.Length() * Time::kPhysicsStep);
            }
        }
    }
}

TEST_F(Outcome, OnlyACatchInTheDeepSendsATeamMateToTheCatcher) {
    StartNets(5);
    for (const bool isDeep : {false, true}) {
        Hit({0, 15, 0}, {3, 0.8F, 0.6F});
        // Both rounds use the same hit, straight up. Raising the mark by hand is the only thing
        // that makes the second one count as deep.
        if (isDeep) HalvEventHandler::TriggerEvent(EventID::EVENT_3RUNMARK_CROSSED);
        Play(1);
        std::map<FielderController*, Vector3> places;
        // Places are noted one second after the hit, so only fielders who move after that are
        // counted: the catcher alone, or the catcher and one team mate.
        for (const auto& fielder : FielderManager::Instance->fieldersController)
            places[fielder.Get()] = fielder->gameObject->Position();
        ASSERT_EQ(PlayOut().outcomes, std::vector{kOutcomeWicket});
        const auto hasMoved = [](const auto& entry) { return entry.first->gameObject->Position() != entry.second; };
        EXPECT_EQ(std::ranges::count_if(places, hasMoved), isDeep ? 2 : 1);
    }
}

TEST_F(Outcome, NobodyIsBowledOnTheFirstFiveLevels) {
    // Levels count from 0, so 4 is the fifth level and 5 the sixth. The same delivery is a dot on
    // one and a wicket on the other.
    for (const auto& [level, outcome] : {std::pair{4, kOutcomeDot}, {5, kOutcomeWicket}}) {
        StartNets(level);
        Release("24_1_41");
        EXPECT_EQ(PlayOut().outcomes, std::vector{outcome}) << level;
    }
}

TEST_F(Outcome, ABallThatHasHitTheStumpsCannotBeHitAsWell) {
    StartNets(5);
    Release("24_1_41");
    const auto delivered = GameObject::Find("Ball2Frame/Ball2");
    PlayUntil([&] { return delivered->Position().z < -0.9F; });
    // The shot's trigger and the stumps' contact come in the same frame, in this order. The wicket
    // has to stand, and no hit may follow from the trigger.
    HalvEventHandler::TriggerEvent(EventID::EVENT_ON_FAKE_COLLIDER_TRIGGERED, FakeCollisionType::FC_Drives);
    HalvEventHandler::TriggerEvent(EventID::EVENT_BALL2_CONTACT_WITH_STUMP, StumpsCollisionType::MiddleStump);
    // A person's ball is only hidden, and stays behind the bat.
    delivered->SetPosition({0, 0.3F, -1.2F});
    ExpectOneOutcomeAndOneEnd();
    EXPECT_FALSE(ball.hit);
}

TEST_F(Outcome, TheClipAndTheKeeperReportOneDotBetweenThemAndNoneAfterTheStumps) {
    StartNets(5);
    for (const auto& [key, outcome] : {std::pair{"0_1_13", kOutcomeDot}, {"24_1_41", kOutcomeWicket}}) {
        Release(key);
        PlayUntil([this] { return !ball.outcomes.empty(); });
        // Calls the keeper's frame by hand once an outcome is in. It must add neither a second
        // outcome nor a second end.
        Ball2Controller::Instance->OnBall2AtKeeperFrame();
        EXPECT_EQ(PlayOut().outcomes, std::vector{outcome}) << key;
        EXPECT_EQ(ball.ends, 1);
    }
}

TEST_F(Outcome, AHitThatComesAsTheBallReachesTheKeeperIsNotTakenAsAMiss) {
    StartNets(5);
    Release("0_1_13");
    const auto delivered = GameObject::Find("Ball2Frame/Ball2");
    PlayUntil([&] { return delivered->Position().z < -2; });
    // At a tenth of the speed the ball covers a tenth of the distance in a frame, so the wait
    // below stops only just past -2.7.
    delivered->Get<Animator>()->speed = 0.1F;
    PlayUntil([&] { return delivered->Position().z < -2.7F; });
    // Raised directly, since Hit would release a new delivery first. 18.4 along (0, 1, 1) is about
    // 13 up and 13 out, the flight that carries the rope in DependsOnWhereTheBallGetsTo.
    HalvEventHandler::TriggerEvent(EventID::EVENT_BALL2_CONTACT_WITH_BAT,
                                   BallHit{18.4F, Vector3{0, 1, 1}.Normalized(), {0, 0.8F, 0.6F}}.ToTable());
    // A person's ball is only hidden, and stays where it was.
    delivered->SetPosition({0, 0.5F, -3});
    EXPECT_EQ(PlayOut().outcomes, std::vector{kOutcomeSix});
}

TEST_F(Outcome, TheTutorialsNextBallRebuildsTheWicket) {
    StartNets(5);
    Release("24_1_41");
    PlayOut();
    HalvEventHandler::TriggerEvent(EventID::TUTORIAL_READY_TO_BOWL);
    // This ball is started by an event instead of Release, so the report is emptied here. A
    // `wasBowled` left from the first ball would end the wait below at once.
    ball = {};
    HalvEventHandler::TriggerEvent(EventID::EVENT_BOWLER_AT_RELEASE_FRAME, Vector3{});
    EXPECT_TRUE(PlayUntil([this] { return ball.wasBowled; }, 2));
}

TEST_F(Outcome, RewardsSkill) {
    struct Tally {
        std::map<std::string, int> balls;
        int total = 0;
        int runs = 0;
    };
    // Bats 20 balls on each level with the given skill. The bowler changes before balls 0, 6, 12
    // and 18 of a level.
    const auto bat = [this](const bot::Skill& skill) {
        Tally tally;
        autoplay.SetSkill(&skill);
        for (int level = 0; level < GlobalVariables::TotalLevelsInGame; ++level) {
            StartNets(level);
            for (int count = 0; count < 20; ++count, ++tally.total) {
                ball = {};
                if (count % 6 == 0) DifficultyManager::Instance->SetNextBowler();
                HalvEventHandler::TriggerEvent(EventID::EVENT_BOTH_READY_DELIVERY);
                const int outcome = PlayOut().outcomes.at(0);
                // The wicket's value is a marker and not a score, so it stays out of the runs.
                if (outcome != kOutcomeWicket) tally.runs += outcome;
                ++tally.balls[outcome != kOutcomeWicket ? std::to_string(outcome)
                                                        : (ball.wasBowled ? "bowled" : "caught")];
            }
        }
        std::cout << tally.runs << " runs from " << tally.total << " balls: " << testing::PrintToString(tally.balls)
                  << '\n';
        return tally;
    };
    Tally novice = bat(bot::kNovice);
    for (const char* outcome : {"0", "1", "2", "3", "4", "6", "caught", "bowled"}) {
        // An outcome that never came up is inserted as 0 by the lookup and fails here. The next
        // check keeps any single outcome to 45% of the balls.
        EXPECT_GT(novice.balls[outcome], 0) << outcome;
        EXPECT_LE(novice.balls[outcome], 0.45 * novice.total) << outcome;
    }
    EXPECT_GT(bat(bot::kExpert).runs, 1.3 * novice.runs);
}

}  // namespace
}  // namespace brix

#include <cmath>
#include <set>

#include "MatchTest.h"
#include "content/match/Tuning.h"
#include "engine/physics/Collider.h"
#include "game/batting/bat/BatControllerBase.h"
#include "game/batting/input/FloatingJoystickInputHandler.h"
#include "game/batting/input/JoystickDecider.h"
#include "game/delivery/bowler/DifficultyManager.h"
#include "game/delivery/tables/DeliveryKey.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/state/HalvaneConfig.h"

namespace brix {
namespace {

constexpr Vector2 kDown{0, -1};
constexpr Vector2 kLeft{-1, 0};
constexpr Vector2 kRight{1, 0};
/// The middle of the visible blade, out from the top hand.
constexpr float kSeenMiddle = 0.7F;
// The way of the first drag, in degrees clockwise from up.
constexpr float kDrive = 180;
constexpr float kPull = 68;
constexpr float kCut = 296;

class Stroke : public MatchTest {
protected:
    /// Seconds from the release until a medium-paced ball reaches the bat.
    static constexpr double kArrival = 1.0;

    /// Bowls a ball and swipes at it, so that the thumb has gone 210 units `error` seconds after `arrival`.
    const BallReport& Swipe(const std::string& key, Vector2 way, float speed, double error = 0,
                            double arrival = kArrival) {
        Release(key);
        thumb.Start({kOpenSpace, kOpenSpace + way * kSwipeLength, arrival + error - 210 / speed - 2 * frame,
                     kSwipeLength / speed, hold});
        return PlayOut();
    }

    /// Calls a ball, presses the stick as the bowler lets go, drags it just far enough along `way` to pick the shot,
    /// and holds it still until the ball is done with. No way is no press.
    const BallReport& Hold(const std::string& key, std::optional<float> way) {
        Release(key);
        if (way) {
            const float angle = *way * math::kDegToRad;
            const Vector2 picked = kOpenSpace + Vector2{std::sin(angle), std::cos(angle)} * kPick;
            thumb.Start({.from = kOpenSpace, .to = picked, .travel = 2 * frame, .hold = 5});
        }
        const BallReport& report = PlayOut();
        thumb.Lift();
        return report;
    }

    /// The visible blade, out from the top hand.
    struct Blade {
        Vector3 grip;
        Vector3 along;
        Vector3 At(float share) const { return grip + along * share; }
    };
    static Blade SeenBlade() {
        const auto bottomGrip = GameObject::Find("batsmanParent")->FindDescendant("BottomGrip");
        const Vector3 grip = bottomGrip->Parent()->Position();
        return {grip, (bottomGrip->Position() - grip).Normalized()};
    }
    /// How far the ball is from the stretch of the visible blade that looks like a hit, as the cameras see it: along
    /// the pitch.
    static float SeenGap(Vector3 ball) {
        const Blade blade = SeenBlade();
        const Vector3 toBall = (ball - blade.grip).WithZ(0);
        const Vector3 nearest = blade.along * math::Clamp(Dot(toBall, blade.along), 0.35F, 1.0F);
        return Distance(nearest.WithZ(0), toBall);
    }

    /// The short balls wide of the off stump that the computer bowler of the current level can bowl.
    static std::set<std::string> ShortBallsWideOfOff() {
        // Enough overs to draw every one that the level can pick.
        constexpr int kOvers = 1000;
        std::set<std::string> keys;
        for (int over = 0; over < kOvers; ++over) {
            DifficultyManager::Instance->SetNextBowler();
            for (const std::string& text : DifficultyManager::Instance->deliveryKeys) {
                const int line = NumberInKey(text, 2) / 10;
                const int length = NumberInKey(text, 2) % 10;
                if (line < 3 && (length == DeliveryKey::kLengths[2] || length == DeliveryKey::kLengths[3]))
                    keys.insert(text);
            }
        }
        return keys;
    }

    static ShotType Shot() { return BatControllerBase::Instance->SelectedShot(); }
    static Vector3 BatPosition() { return GameObject::Find("batFace/bat")->Position(); }

    /// Seconds for which the thumb stays down after a swipe.
    double hold = 0.2;
};

TEST_F(Stroke, TheFirstDragPicksTheShot) {
    using enum ShotType;
    const std::pair<float, ShotType> bands[] = {{0, Pulls},       {149, Pulls},  {150, PullDrives},
                                                {170, Drives},    {190, Drives}, {191, CutDrives},
                                                {220, CutDrives}, {221, Cuts},   {360, Cuts}};
    StartNets(0);
    for (const auto& [angle, shot] : bands) EXPECT_EQ(FloatingJoystickInputHandler::GetShotType(angle), shot) << angle;
}

TEST_F(Stroke, AHeldPressMeetsTheBallsItsShotSuitsAndNoPressMeetsNone) {
    using enum ContactQuality;
    const struct {
        int level;
        const char* key;
        std::optional<float> way;
        std::optional<ContactQuality> quality;
    } cases[] = {
        {0, "0_1_53", kDrive, Contact_Quality_0},  {0, "0_1_53", std::nullopt, std::nullopt},
        {6, "0_1_41", kDrive, Contact_Quality_0},  {6, "0_1_57", kDrive, Contact_Quality_0},
        {6, "0_1_55", kPull, Contact_Quality_0},   {6, "0_1_65", kPull, Contact_Quality_0},
        {6, "0_1_15", kCut, Contact_Quality_0},    {6, "0_1_25", kCut, Contact_Quality_0},
        {6, "0_1_55", std::nullopt, std::nullopt},
    };
    for (const auto& [level, key, way, quality] : cases) {
        StartNets(level);
        const BallReport& report = Hold(key, way);
        ASSERT_EQ(report.hit.has_value(), quality.has_value()) << key;
        EXPECT_EQ(report.ends, 1) << key;
        if (report.hit) {
            EXPECT_EQ(report.hit->quality, *quality) << key;
        }
    }
}

TEST_F(Stroke, AWrongShotForTheLineOrTheLengthEdges) {
    // An outside edge flies at half strength, an inside edge at full strength.
    const struct {
        const char* key;
        float way;
        float strength;
    } cases[] = {{"0_1_11", kDrive, 0.5F}, {"0_1_15", kPull, 0.5F}, {"0_1_33", kPull, 1}, {"0_1_45", kCut, 1}};
    StartNets(6);
    for (const auto& [key, way, strength] : cases) {
        const BallReport& report = Hold(key, way);
        ASSERT_TRUE(report.hit) << key;
        EXPECT_EQ(report.hit->quality, ContactQuality::Contact_Quality_2) << key;
        EXPECT_NEAR(report.hit->direction.Length(), strength, 1e-4F) << key;
    }
}

TEST_F(Stroke, TheForceAddsTheSwipeThePaceAndTheSpotOnTheBat) {
    // Edges, so that the spot always adds 1.
    const auto expectEdgeOfForce = [](const BallReport& report, float force, const char* key) {
        ASSERT_TRUE(report.hit) << key;
        EXPECT_EQ(report.hit->quality, ContactQuality::Contact_Quality_2) << key;
        EXPECT_FLOAT_EQ(report.hit->force, force) << key;
    };
    StartNets(6);
    // The first ball of the match, met by the drive's volumes with no use of the stick at all: the swipe adds
    // nothing, and a fast ball 1.
    Release("24_1_11");
    BatControllerBase::Instance->UpdateColliders(ShotType::Drives);
    expectEdgeOfForce(PlayOut(), 14 + 0 + 1 + 1, "24_1_11");
    // A stick held still adds 1, a ball of medium pace 0.8 and spin nothing.
    const std::pair<const char*, float> held[] = {
        {"24_1_11", 14 + 1 + 1 + 1}, {"0_1_11", 14 + 1 + 0.8F + 1}, {"3_1_11", 14 + 1 + 0 + 1}};
    for (const auto& [key, force] : held) expectEdgeOfForce(Hold(key, kDrive), force, key);
    Release("24_1_11");
    thumb.Start({kOpenSpace, kOpenSpace + kDown * kSwipeLength, kArrival - 0.35, 0.2, 1});
    EXPECT_FLOAT_EQ(PlayOut().hit.value().force, 14 + 3 + 1 + 1) << "a full swipe at the ball";
}

TEST_F(Stroke, BothWaysOfMeetingTheBallInOneDeliveryGiveOneContact) {
    StartNets(6);
    GameObject& batsman = *GameObject::Find("batsmanParent");
    Collider::AddBox(batsman, {2, 3, 0.2F}, {0, 1, 0});
    GameObject& other = GameObject::Create("Ball1");
    Collider::AddSphere(other, 0.06F);
    other.SetActive(false);
    int contacts = 0;
    HalvEventHandler::Observers().Add(Unowned(
        [&contacts](EventID event, const Payload&) { contacts += event == EventID::EVENT_BALL2_CONTACT_WITH_BAT; }));
    Release("0_1_53");
    thumb.Start({.from = kOpenSpace, .to = kOpenSpace + kDown * kPick, .travel = 2 * frame, .hold = 5});
    ASSERT_TRUE(PlayUntil([this] { return ball.hit.has_value(); }, 3));
    // Into the bat's own trigger, after the assist volumes have met the delivered ball.
    other.SetPosition({0, 1, 0});
    other.SetActive(true);
    PlayOut();
    EXPECT_EQ(contacts, 1);
}

TEST_F(Stroke, TheVisibleBladeIsOnTheBallAtContact) {
    const std::pair<const char*, Vector2> strokes[] = {
        {"0_1_53", kDown}, {"0_1_41", kDown}, {"0_1_43", kRight}, {"0_1_23", kLeft}};
    StartNets(1);
    for (const auto& [key, way] : strokes) {
        Release(key);
        thumb.Start({kOpenSpace, kOpenSpace + way * kSwipeLength, kArrival - 0.27, 0.47, hold});
        ASSERT_TRUE(PlayUntil([this] { return ball.hit.has_value(); }, 2)) << key;
        EXPECT_LT(SeenGap(ball.hit->contactPoint), 0.2F) << key;
        PlayOut();
    }
}

TEST_F(Stroke, AHeldBladeGoesToTheBallWithoutAJump) {
    const struct {
        int level;
        const char* key;
        float way;
    } holds[] = {{0, "0_1_53", kDrive}, {6, "0_1_41", kDrive}, {6, "0_1_55", kPull}, {6, "0_1_15", kCut}};
    for (const auto& [level, key, way] : holds) {
        StartNets(level);
        Release(key);
        const float angle = way * math::kDegToRad;
        thumb.Start({.from = kOpenSpace,
                     .to = kOpenSpace + Vector2{std::sin(angle), std::cos(angle)} * kPick,
                     .travel = 2 * frame,
                     .hold = 5});
        // Over the last fifth of a second before the contact, frame by frame.
        std::vector<Vector3> middles;
        for (double played = 0; !ball.hit && played < 3; played += frame) {
            Play(frame);
            middles.push_back(SeenBlade().At(kSeenMiddle));
        }
        float longestStep = 0;
        for (std::size_t i = middles.size() - std::min<std::size_t>(middles.size(), 12) + 1; i < middles.size(); ++i) {
            longestStep = std::max(longestStep, Distance(middles[i - 1], middles[i]));
        }
        ASSERT_TRUE(ball.hit) << key;
        EXPECT_LT(longestStep, 0.35F) << key;
        EXPECT_LT(SeenGap(ball.hit->contactPoint), 0.25F) << key;
        if (way == kDrive) {
            EXPECT_GT(ball.hit->contactPoint.z, -0.1F) << key << ": met behind the batsman";
        }
        thumb.Lift();
        PlayOut();
    }
}

TEST_F(Stroke, PullsGoToLegCutsToOffAndDrivesStraight) {
    StartNets(6);
    for (const double error : {-0.03, 0.0, 0.03}) {
        const Vector3 drive = Swipe("0_1_43", kDown, 900, error).hit.value().direction;
        EXPECT_LT(std::abs(drive.x), 0.3F * drive.z) << error;
        EXPECT_LT(Swipe("0_1_45", kRight, 900, error - 0.05).hit.value().direction.x, -0.4F) << error;
        EXPECT_GT(Swipe("0_1_25", kLeft, 900, error + 0.02).hit.value().direction.Normalized().x, 0.5F) << error;
    }
}

TEST_F(Stroke, ACleanCutOfTheShortBallsOfTheFirstLevelsGoesSquareOnTheOffSide) {
    constexpr int kLevels = 20;
    /// What came of the cuts played one way.
    struct Tally {
        int balls = 0;
        int runs = 0;
        int caught = 0;
        int square = 0;
        std::string outcomes;
    };
    Tally held;
    Tally swiped;
    for (int level = 0; level < kLevels; ++level) {
        StartNets(level);
        for (const std::string& key : ShortBallsWideOfOff()) {
            // Held still, then swiped through the ball at the moment that the held bat met it. Only the swiped one goes
            // square: the held one is pushed back down the pitch.
            Release(key);
            const float angle = kCut * math::kDegToRad;
            thumb.Start({.from = kOpenSpace,
                         .to = kOpenSpace + Vector2{std::sin(angle), std::cos(angle)} * kPick,
                         .travel = 2 * frame,
                         .hold = 5});
            double arrival = 0;
            for (; !ball.hit && arrival < 3; arrival += frame) Play(frame);
            const BallReport still = PlayOut();
            thumb.Lift();
            Play(0.1);
            const std::pair<const BallReport&, Tally&> plays[] = {{still, held},
                                                                  {Swipe(key, kLeft, 900, 0, arrival), swiped}};
            for (const auto& [report, tally] : plays) {
                const std::string name = "level " + std::to_string(level + 1) + " " + key;
                ASSERT_TRUE(report.hit && report.hit->quality != ContactQuality::Contact_Quality_2) << name;
                ASSERT_EQ(report.outcomes.size(), 1U) << name;
                const int outcome = report.outcomes.front();
                ++tally.balls;
                tally.square += report.hit->direction.WithY(0).Normalized().x > 0.9F;
                tally.caught += outcome == 10;
                tally.runs += outcome == 10 ? 0 : outcome;
                tally.outcomes += " " + name + ":" + std::to_string(outcome);
            }
        }
    }
    ASSERT_GT(swiped.balls, 0);
    EXPECT_EQ(swiped.square, swiped.balls) << "whatever the swing did to the bat";
    for (const Tally* tally : {&held, &swiped}) EXPECT_LE(tally->caught * 5, tally->balls) << tally->outcomes;
    EXPECT_GE(swiped.runs, 3 * swiped.balls) << "swept through the ball:" << swiped.outcomes;
    EXPECT_LE(2 * held.runs, 3 * held.balls) << "held still, it is only pushed away:" << held.outcomes;
}

TEST_F(Stroke, AFasterSwipeHitsHarderAndOneThroughTheBallHigher) {
    StartNets(1);
    float weaker = 0;
    for (const float speed : {260.0F, 430.0F, 900.0F}) {
        const float force = Swipe("0_1_51", kDown, speed).hit.value().force;
        EXPECT_GT(force, std::exchange(weaker, force)) << speed;
    }
    // Lofted through the ball; played down in front when the swing is over, has not yet reached the ball, or is slow.
    for (const double error : {-0.05, 0.0, 0.05}) {
        EXPECT_GT(Swipe("0_1_53", kDown, 900, error).hit.value().direction.y, 0.3F) << error;
    }
    for (const double error : {-0.3, 0.15}) {
        EXPECT_LT(Swipe("0_1_53", kDown, 900, error).hit.value().direction.y, 0) << error;
    }
    EXPECT_LT(Swipe("0_1_53", kDown, 260).hit.value().direction.y, 0.1F) << "slow";
}

TEST_F(Stroke, TheBatTakesGuardAgainBeforeEachBallWhateverTheStrokeBefore) {
    StartNets(0);
    const auto guardAtRelease = [&] {
        Release("0_1_53");
        Play(0.3);
        const Vector3 guard = BatPosition();
        PlayOut();
        return guard;
    };
    const Vector3 first = guardAtRelease();
    Swipe("0_1_53", kDown, 900);
    EXPECT_LT(Distance(guardAtRelease(), first), 0.001F) << "after a sweep";
    Hold("0_1_53", kDrive);
    EXPECT_LT(Distance(guardAtRelease(), first), 0.001F) << "after a held bat";
}

TEST_F(Stroke, ASweepSetOffOnlyOnceTheBallHasPassedTheBatAtRestMeetsItWithItsSwing) {
    // Late fast sweeps: the ball passes where the bat rests before the stroke sets off, and the stroke brings the bat
    // round in front of it again, so it meets the ball as it swings, with some of the swipe's force; a still bat adds
    // none.
    const struct {
        int level;
        const char* key;
        float way;
    } balls[] = {{0, "0_1_53", kDrive}, {6, "0_1_25", kCut}, {6, "0_1_65", kPull}};
    for (const auto& [level, key, way] : balls) {
        StartNets(level);
        const Vector2 along{std::sin(way * math::kDegToRad), std::cos(way * math::kDegToRad)};
        const float onTime = Swipe(key, along, 1800).hit.value().force;
        for (const double late : {0.12, 0.13, 0.14})
            EXPECT_GE(Swipe(key, along, 1800, late).hit.value().force, onTime - 1) << key << " " << late;
    }
}

TEST_F(Stroke, AStickJiggledInPlaceOrLetGoAsTheBallArrivesOnlyBlocks) {
    StartNets(1);
    // Picked, taken to the stick's centre well before the ball, then jiggled up and down a frame at a time.
    Release("0_1_53");
    thumb.Start({.from = kOpenSpace, .to = kOpenSpace + kDown * 190, .travel = 0.3, .hold = 5});
    Play(0.5);
    for (int step = 0; !ball.hit && step < 120; ++step) {
        thumb.Drag({.to = kOpenSpace + kDown * (step % 2 == 0 ? 230.0F : 190.0F), .travel = frame, .hold = 5});
        Play(frame);
    }
    ASSERT_TRUE(ball.hit);
    EXPECT_LT(ball.hit->direction.y, 0) << "jiggled";
    PlayOut();
    thumb.Lift();
    // Swept fast, and let go of in the frame before the ball arrives, with the sweep's pace still up: a lift in the
    // frame in which the ball passes may have come after it.
    Release("0_1_53");
    thumb.Start({kOpenSpace, kOpenSpace + kDown * kSwipeLength, kArrival - 0.2 - 4 * frame, 0.2, 0});
    const BallReport& released = PlayOut();
    ASSERT_TRUE(released.hit);
    EXPECT_LT(released.hit->direction.y, 0) << "let go";
}

TEST_F(Stroke, ASweepLoftsAsHighWhenFramesComeFasterThanTouches) {
    // The screen reports the thumb sixty times a second on its own clock, whatever the frame rate, at several moments
    // of a sixtieth.
    for (const double reportPhase : {0.0011, 0.0057, 0.0123}) {
        std::vector<float> rises;
        for (const double framesASecond : {60.0, 144.0}) {
            StartNets(1);
            frame = 1 / framesASecond;
            thumb = bot::Thumb(0, bot::Thumb::Panel(60, reportPhase));
            ToCommonMoment();
            Release("0_1_53");
            thumb.Start(
                {kOpenSpace, kOpenSpace + kDown * kSwipeLength, kArrival - 210 / 260.0, kSwipeLength / 260, hold});
            thumb.Step(kFrame);
            engine->Step(kFrame);
            for (double played = kFrame; !ball.hit && played < 3; played += frame) {
                thumb.Step(frame);
                engine->Step(frame);
            }
            ASSERT_TRUE(ball.hit) << framesASecond;
            rises.push_back(ball.hit->direction.y);
            PlayOut();
            thumb.Lift();
        }
        EXPECT_NEAR(rises[1], rises[0], 0.1F) << "reports " << reportPhase << " s into a sixtieth";
    }
}

TEST_F(Stroke, TheBatFollowsTheThumbInTheSameFrame) {
    StartNets(0);
    thumb.Start({.from = kOpenSpace, .to = kOpenSpace + kDown * 280, .travel = 10 * frame, .hold = 1});
    Play(1.5 * frame);
    ASSERT_EQ(Shot(), ShotType::Drives);
    for (int move = 0; move < 9; ++move) {
        const Vector3 before = BatPosition();
        Play(frame / 2);
        EXPECT_GT(Distance(BatPosition(), before), 0.03F);
    }
    const Vector3 last = BatPosition();
    Play(3 * frame);
    EXPECT_LT(Distance(BatPosition(), last), 1e-4F) << "it was still catching up";
}

TEST_F(Stroke, ABackliftTakenBeforeTheBallIsCalledStillPlays) {
    for (const bool isSingleStick : {true, false}) {
        HalvaneConfig::USE_SINGLE_JOYSTICK = isSingleStick;
        ScreenManager::Instance->RemoveAllScreens();
        StartNets(1);
        thumb.Start({.from = kOpenSpace, .to = kOpenSpace + kDown * 20, .hold = 0.5});
        Play(0.2);
        Release("0_1_53");
        Play(0.1);
        EXPECT_EQ(Shot(), ShotType::Drives) << isSingleStick;
        Play(1);
    }
    HalvaneConfig::USE_SINGLE_JOYSTICK = true;
}

TEST_F(Stroke, AStickHiddenWhileHeldPicksAShotAgainAfterATutorialStage) {
    StartNets(0);
    thumb.Start({.from = kOpenSpace, .to = kOpenSpace + kDown * 50, .hold = 0.3});
    Play(0.1);
    JoystickDecider::instance->gameObject->SetActive(false);
    Play(0.5);
    HalvEventHandler::TriggerEvent(EventID::TUTORIAL_STAGE_COMPLETED);
    JoystickDecider::instance->gameObject->SetActive(true);
    thumb.Start({.from = kOpenSpace, .to = kOpenSpace + kLeft * 50, .hold = 0.3});
    Play(0.1);
    EXPECT_EQ(Shot(), ShotType::Cuts);
}

TEST_F(Stroke, FootworkStaysInTheBoxCountsItsWholeTimeAndSurvivesLosingTheSticks) {
    StartNets(1);
    const Vector2 stick = GameObject::Find("FixedJoystick_PlayerMovement")->Position().XY();
    thumb.Start({.from = stick, .to = stick + Vector2{200, -200}, .hold = 70});
    bot::Thumb other(1);
    other.Start({.from = kOpenSpace, .to = kOpenSpace + kDown * 50, .hold = 70});
    for (int step = 0; step < 2; ++step) other.Step(frame);
    Play(65);
    EXPECT_EQ(GameObject::Find("batsmanParent")->Position(), (Vector3{-0.7F, 0, 2}));
    EXPECT_NEAR(ScoreTracker::joystickMovementDownTimer, 65, 0.1);

    ScreenManager::Instance->RemoveAllScreens();
    Play(0.2);
    EXPECT_EQ(BatControllerBase::Instance->GetJoystickDirection(), Vector2{});

    ScreenManager::Instance->ChangeScreen(Screen::SinglePlayerHUD, ScreenType::Replace, false);
    Play(6);
    thumb.Start({.from = kOpenSpace, .to = kOpenSpace + kDown * 50, .hold = 1});
    Play(0.2);
    EXPECT_NE(BatControllerBase::Instance->GetJoystickDirection(), Vector2{}) << "the new stick is found";
}

}  // namespace
}  // namespace brix

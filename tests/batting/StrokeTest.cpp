#include <cmath>

#include "MatchTest.h"
#include "game/batting/bat/BatControllerBase.h"
#include "game/batting/input/FloatingJoystickInputHandler.h"
#include "game/batting/input/JoystickDecider.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/state/HalvaneConfig.h"

namespace brix {
namespace {

constexpr Vector2 kOpenSpace{1400, 600};
constexpr Vector2 kDown{0, -1};
constexpr Vector2 kLeft{-1, 0};
constexpr Vector2 kRight{1, 0};
constexpr float kSwipeLength = 420;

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

TEST_F(Stroke, APlainSwipeDownMeetsTheFirstLevelsBallATenthOfASecondEitherWay) {
    constexpr double kSlowedArrival = 1.61;
    for (const float speed : {500.0F, 1200.0F, 3000.0F, 8000.0F}) {
        for (const double error : {-0.1, 0.0, 0.1}) {
            StartNets(0);
            hold = error < 0 ? 0 : 0.2;
            for (const double arrival : {kSlowedArrival, kSlowedArrival, kArrival}) {
                const BallReport& report = Swipe("0_1_53", kDown, speed, error, arrival);
                ASSERT_TRUE(report.hit) << speed << " units a second, " << error << " s off " << arrival;
                EXPECT_GT(report.hit->direction.z, 0);
            }
        }
    }
}

TEST_F(Stroke, OnlyAStrokeInTimeHitsTheBall) {
    StartNets(1);
    EXPECT_FALSE(Swipe("0_1_53", kDown, 1200, -0.4).hit);
    EXPECT_FALSE(Swipe("0_1_53", kDown, 1200, 0.4).hit);
    for (const double held : {0.0, 2.0}) {
        Release("0_1_53");
        thumb.Start({.from = kOpenSpace, .to = kOpenSpace + kDown * 20, .hold = held});
        EXPECT_FALSE(PlayOut().hit) << "a backlift held for " << held;
    }
}

TEST_F(Stroke, ABatLeftInTheBallsWayOnlyDeflectsIt) {
    StartNets(1);
    Release("0_1_53");
    thumb.Start({.from = kOpenSpace, .to = kOpenSpace + kDown * 250, .travel = 0.3, .hold = 2});
    EXPECT_EQ(PlayOut().hit.value().quality, ContactQuality::Contact_Quality_2);
}

TEST_F(Stroke, ASwingHardOnTheHeelsOfAnotherOnlyDeflectsTheBall) {
    using enum ContactQuality;
    StartNets(1);
    for (const auto& [gap, quality] : {std::pair{0.35, Contact_Quality_2}, {0.9, Contact_Quality_0}}) {
        Release("0_1_53");
        const double firstAt = kArrival - 0.1 - gap;
        thumb.Start({kOpenSpace, kOpenSpace + kDown * kSwipeLength, firstAt, 0.15, 0});
        Play(firstAt + 0.25);
        thumb.Start({kOpenSpace, kOpenSpace + kDown * kSwipeLength, gap - 0.25, 0.15, 0.2});
        EXPECT_EQ(PlayOut().hit.value().quality, quality) << gap;
    }
}

TEST_F(Stroke, TheVisibleBladeIsOnTheBallAtContact) {
    const std::pair<const char*, Vector2> strokes[] = {
        {"0_1_53", kDown}, {"0_1_41", kDown}, {"0_1_43", kRight}, {"0_1_23", kLeft}};
    StartNets(1);
    for (const auto& [key, way] : strokes) {
        Release(key);
        thumb.Start({kOpenSpace, kOpenSpace + way * kSwipeLength, kArrival - 0.27, 0.47, hold});
        ASSERT_TRUE(PlayUntil([this] { return ball.hit.has_value(); }, 2)) << key;
        const auto bottomGrip = GameObject::Find("batsmanParent")->FindDescendant("BottomGrip");
        const Vector3 grip = bottomGrip->Parent()->Position();
        const Vector3 blade = (bottomGrip->Position() - grip).Normalized();
        // As the cameras see it, along the pitch.
        const Vector3 toBall = (ball.hit->contactPoint - grip).WithZ(0);
        const Vector3 nearest = blade * math::Clamp(Dot(toBall, blade), 0.35F, 1.0F);
        EXPECT_LT(Distance(nearest.WithZ(0), toBall), 0.2F) << key;
        PlayOut();
    }
}

TEST_F(Stroke, PullsGoToLegCutsToOffAndDrivesStraight) {
    StartNets(6);
    for (const double error : {-0.03, 0.0, 0.03}) {
        const Vector3 drive = Swipe("0_1_43", kDown, 900, error).hit.value().direction;
        EXPECT_LT(std::abs(drive.x), 0.3F * drive.z) << error;
        EXPECT_LT(Swipe("0_1_43", kRight, 900, error - 0.05).hit.value().direction.x, -0.5F) << error;
        EXPECT_GT(Swipe("0_1_23", kLeft, 900, error + 0.02).hit.value().direction.Normalized().x, 0.5F) << error;
    }
}

TEST_F(Stroke, AFasterSwipeHitsHarderAndAnEarlierOneHigher) {
    StartNets(1);
    float weaker = 0;
    for (const float speed : {260.0F, 430.0F, 900.0F}) {
        const float force = Swipe("0_1_51", kDown, speed).hit.value().force;
        EXPECT_GT(force, std::exchange(weaker, force)) << speed;
    }
    EXPECT_GT(Swipe("0_1_53", kDown, 900, -0.05).hit.value().direction.y, 0.3F);
    EXPECT_LT(Swipe("0_1_53", kDown, 900, 0.05).hit.value().direction.y, 0);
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

/*
 * Plays the bowling tutorial by touch in a real game session and checks its wickets, stars, coins,
 * prompts and analytics. The fixture starts an offline game in a temporary folder, accepts the
 * terms and listens to the game's events, from which it keeps the balls bowled and counts those
 * that have ended. A test opens the scene, follows the coach through the practice ball and then
 * swipes or lets the timer run out. The helpers wait for text or for an event, since the length of
 * a ball varies.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>
#include <initializer_list>
#include <iterator>

#include "content/screens/ScreenCatalogue.h"
#include "content/screens/bowling/BowlingPanel.h"
#include "content/theme/Controls.h"
#include "engine/core/Diagnostics.h"
#include "engine/math/Random.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/CanvasQuery.h"
#include "engine/ui/Text.h"
#include "game/batting/stumps/StumpsCollisionType.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/loading/LoadingScreenUi.h"
#include "game/frame/scenes/SceneNames.h"
#include "game/frame/state/GlobalVariables.h"
#include "game/tutorial/bowling/BowlingTutorialAnalytics.h"
#include "game/tutorial/bowling/BowlingTutorialSwipeInputHandler.h"
#include "game/tutorial/bowling/TimerSlider.h"
#include "playtest/Observations.h"
#include "playtest/Playtest.h"
#include "support/EngineTest.h"

namespace brix {
namespace {

using enum EventID;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Canvas units: the middle of a width of 1920, and the resting height of the ball as a share of
// 1080.
constexpr Vector2 kBall{960, 1080 * ui::kBallRest.y};
// Offsets from `kBall` to where a swipe ends. This one takes a wicket, and `kWide` misses.
constexpr Vector2 kAtStumps{10, 420};
constexpr Vector2 kWide{-150, 150};
constexpr int kLevel = GlobalVariables::kBowlingTutorialLevelIndex;

/// The real scene, opened from a blank menu.
class BowlingTutorialTest : public ::testing::Test, public Object {
protected:
    BowlingTutorialTest() {
        // Empty builders take the place of the home screen and the onboarding scene. They are
        // registered before the terms are accepted, so nothing of either is built afterwards.
        RegisterScreen(Screen::Home, [] {});
        Scenes::Register(kOnboardingScene, [] {});
        Await("Accept");
        game.Tap("Accept");
        game.Wait(8);
        HalvEventHandler::Observers().Add(this, [this](EventID id, const Payload& payload) {
            if (id == EVENT_ON_TUTOIAL_BOWLING_INPUT_RECIEVED)
                bowled.push_back(payload["BALL2_DELIVERY_KEY"].Get<std::string>());
            if (id == TUTORIAL_TIMER_RESET_EVENT) ++ballsEnded;
        });
    }

    ~BowlingTutorialTest() override {
        // The observer writes to `bowled`, which is destroyed before `game` because it is declared
        // after it. Without this line an event raised while the game shuts down could reach a dead
        // vector.
        HalvEventHandler::Observers().RemoveOwnedBy(*this);
        // An error that the engine reported fails the test even when each of its expectations
        // held.
        for (const std::string& error : Diagnostics::TakeErrors()) ADD_FAILURE() << "engine error: " << error;
    }

    // The default makes this the highest level, so that a win is a first win; one more makes it a
    // replay.
    void Open(int highestUnlockedLevel = kLevel) {
        GlobalVariables::HighestUnlockedLevelIndex = highestUnlockedLevel;
        BowlingTutorialAnalytics::Init();
        Scenes::Load(kBowlingTutorialScene);
        game.Wait(0.5);
        LoadingScreenUi::Instance->DisableLoadingScreen();
    }

    void Await(const char* text, double seconds = 20) {
        // Throws because a failed ASSERT would return only from this helper, and the test would
        // play on without the text.
        if (!game.WaitUntil([text] { return observe::ShowsText(text); }, seconds)) throw std::runtime_error(text);
        game.Wait(0.6);
    }

    // Each touch event gets a frame of its own, so the press, the move and the lift are seen
    // apart.
    void Swipe(Vector2 way) {
        game.Down(0, kBall);
        game.Step();
        game.Move(0, kBall + way);
        game.Step();
        game.Up(0);
        game.Step();
    }

    void AwaitNextBall() {
        // Only a ball that ends after this call counts. One that had ended before does not satisfy
        // the wait.
        const int ended = ballsEnded;
        ASSERT_TRUE(game.WaitUntil([&] { return ballsEnded > ended; }, 12));
    }

    void Bowl(Vector2 way) {
        Swipe(way);
        AwaitNextBall();
    }

    /// Follows the coach up to the swipe of the practice ball.
    void Learn() {
        Await("LET'S GO");
        game.Tap("Next");
        game.Wait(0.5);
        game.Tap("STRAIGHT");
    }

    // Leaves play at the first ball that counts. The practice ball takes no wicket, whichever way
    // it goes.
    void Practise(Vector2 way = kWide) {
        Learn();
        Swipe(way);
        Await("GOT IT");
        game.Tap("Next");
    }

    static std::string Wickets() { return GameObject::Find("Wickets")->Get<Text>()->text; }

    std::string Analytics() const {
        std::ifstream file(dataFolder.Path() + "/analytics.jsonl");
        return {std::istreambuf_iterator<char>(file), {}};
    }

    /// Lines of one sink that hold every one of `parts`.
    int CountEvents(std::initializer_list<const char*> parts) const {
        std::ifstream file(dataFolder.Path() + "/analytics.jsonl");
        int count = 0;
        for (std::string line; std::getline(file, line);) {
            const auto holds = [&line](const char* part) { return line.find(part) != std::string::npos; };
            // Each line names its sink. Keeping to one stops an event that went to several from
            // counting more than once.
            count += holds(R"("sink":"mixpanel")") && std::all_of(parts.begin(), parts.end(), holds);
        }
        return count;
    }

    // Must stay above `game`, which is built with its path and has to be gone before the folder
    // is.
    TempFolder dataFolder;
    Playtest game{{.dataDir = dataFolder.Path(), .offline = true}};
    std::vector<std::string> bowled;
    int ballsEnded = 0;
};

TEST_F(BowlingTutorialTest, ThreeWicketsWinThreeStarsAndPayOnlyOnTheHighestLevel) {
    // Both passes share one saved game, so the second finds the level won and its stars earned.
    for (const bool isReplay : {false, true}) {
        const int coins = observe::CurrentProgress().coins;
        Open(isReplay ? kLevel + 1 : kLevel);
        game.Tap(isReplay ? "FAST" : "SPIN");
        Practise(kAtStumps);
        EXPECT_EQ(Wickets(), "0") << "the practice ball does not count";
        // The wickets go 1, 1, 2. The fourth ball takes the third and ends the match, so it is
        // swiped without waiting for another.
        for (const Vector2 way : {kAtStumps, kWide, kAtStumps}) {
            Bowl(way);
            EXPECT_EQ(observe::ShowsText("Missed!"), way == kWide);
        }
        EXPECT_EQ(Wickets(), "2");

        Swipe(kAtStumps);
        Await(isReplay ? "Try bowling Spin next time" : "Try bowling Fast next time");
        game.Tap("Next");
        Await("CONTINUE");
        EXPECT_FALSE(observe::ShowsText("DRAG UP")) << "the last ball called the next during the celebration";
        EXPECT_EQ(observe::CurrentProgress().stars[kLevel], 3);
        EXPECT_EQ(observe::CurrentProgress().coins > coins, !isReplay);
        // The file holds the events of both passes. It has one such line after the first, and
        // still one after the second, so the replay added none.
        EXPECT_EQ(CountEvents({R"("event":"source_free_coins")", R"("source":"match")"}), 1)
            << "the coins that the first win pays are reported, and only they";
        Scenes::Unload(kBowlingTutorialScene);
        game.Wait(0.5);
    }
    EXPECT_THAT(Analytics(), HasSubstr("0:0-1:0-2:5-3:0-4:0"));
}

TEST_F(BowlingTutorialTest, EveryThirdTimeOutInARowTakesAWicket) {
    Open();
    Practise();
    // One time-out, then a swipe that breaks the row. If the swipe did not, the first wicket below
    // would come with the second ball and not the third.
    AwaitNextBall();
    Bowl(kWide);
    bowled.clear();
    for (const char* wickets : {"0", "0", "1", "1", "1", "2", "2", "2", "3"}) {
        AwaitNextBall();
        EXPECT_EQ(Wickets(), wickets);
    }
    // Nine balls took three wickets, and ten more seconds bring no tenth.
    game.Wait(10);
    EXPECT_EQ(bowled.size(), 9U);
    game.Tap("Next");
    // Ten balls timed out, seven without a wicket and three with one. The two swipes are the
    // practice ball and the wide one.
    EXPECT_THAT(Analytics(), HasSubstr("0:7-1:0-2:2-3:0-4:3"));
    EXPECT_THAT(Analytics(), HasSubstr("no_input"));
}

TEST_F(BowlingTutorialTest, NothingIsBowledOrChosenBeforeTheCoachAsks) {
    Open();
    game.Tap("FAST");
    Await("STRAIGHT");
    game.Tap("OUT SWING");
    Await("LET'S GO");
    game.Tap("Next");
    Swipe(kAtStumps);
    // A ball in play ends within the 12 s that `AwaitNextBall` allows, so a timer that ran behind
    // the coach would show up here.
    game.Wait(20);
    EXPECT_TRUE(observe::ShowsText("These buttons"));
    game.Tap("IN SWING");
    game.Wait(20);
    EXPECT_THAT(bowled, ElementsAre());
    Swipe(kAtStumps);
    EXPECT_THAT(bowled, ElementsAre(::testing::StartsWith("25_1_")));
}

TEST_F(BowlingTutorialTest, LengthsFollowTheTutorialsOwnBands) {
    Open();
    auto& pad = *Scenes::FindComponent<BowlingTutorialSwipeInputHandler>();
    pad.totalSwipeLength = 200;
    // The values lie on either side of each edge: 140 gives 1 and 139 gives 3, 80 gives 3 and 79
    // gives 5. Zero and below give 3 again, not the 5 of a short swipe.
    for (const auto& [distance, length] :
         {std::pair{200, 7}, {199, 1}, {140, 1}, {139, 3}, {80, 3}, {79, 5}, {0, 3}, {-50, 3}}) {
        EXPECT_EQ(pad.GetLength(distance), length) << distance;
    }
}

TEST_F(BowlingTutorialTest, ABallThatTouchesTwoStumpsIsOneWicket) {
    Open();
    Practise();
    // Both contacts are raised with no frame between them, so they belong to the same ball.
    for (const auto stump : {StumpsCollisionType::OffStump, StumpsCollisionType::MiddleStump}) {
        HalvEventHandler::TriggerEvent(EVENT_BALL2_CONTACT_WITH_STUMP, stump);
    }
    EXPECT_EQ(Wickets(), "1");
}

TEST_F(BowlingTutorialTest, ASwipeThatRacesTheCoachIsBowledOnceAndPlayGoesOn) {
    // Lifted before he appears, and lifted as the tap that sends him away.
    for (const double heldSeconds : {0.0, 0.5}) {
        Open();
        Learn();
        Bowl(kWide);
        bowled.clear();
        game.Down(0, kBall);
        game.Step();
        game.Wait(heldSeconds);
        game.Up(0);
        AwaitNextBall();
        EXPECT_EQ(bowled.size(), 1U);

        game.Wait(1);
        // Whether the coach is still there depends on when the finger was lifted, so he is
        // dismissed only if he shows.
        if (observe::ShowsText("GOT IT")) game.Tap("Next");
        Swipe(kAtStumps);
        game.Wait(4);
        EXPECT_EQ(Wickets(), "1");
        Scenes::Unload(kBowlingTutorialScene);
        game.Wait(0.5);
    }
}

TEST_F(BowlingTutorialTest, ATimerSliderCallsTheCoachUnlessItIsHidden) {
    Open();
    game.Tap("FAST");
    Await("LET'S GO");
    // The hidden bar goes first, as it leaves "LET'S GO" on the screen for the second pass to
    // start from. The other bar calls the coach between 5.5 and 6.5 s after it was added.
    for (const bool isHidden : {true, false}) {
        GameObject& bar = *ui::AddProgressBar(GameObject::Find("Guides"), ui::Sized(300, 30)).gameObject;
        bar.Add<TimerSlider>();
        game.Wait(5.5);
        EXPECT_TRUE(observe::ShowsText("LET'S GO"));
        bar.SetActive(!isHidden);
        game.Wait(1);
        EXPECT_EQ(observe::ShowsText("LET'S GO"), isHidden);
    }
}

TEST_F(BowlingTutorialTest, RandomTouchesReachTheResult) {
    Open();
    // A fixed seed, so each run draws the same touches. The limit of 1500 s ends the loop if the
    // result never comes.
    RandomGenerator random(7);
    const auto anywhere = [&random] { return Vector2{random.Range(0.0F, 1920.0F), random.Range(0.0F, 700.0F)}; };
    std::array<bool, 2> isDown{};
    const Ref<GameObject> result = GameObject::Find("Guides/Result");
    while (!result->IsActiveSelf() && game.Elapsed() < 1500) {
        const int finger = random.Range(0, 2);
        if (!isDown.at(finger)) {
            game.Down(finger, anywhere());
        } else {
            // About half of the lifts first move to above the ball, since points drawn from the
            // whole area would seldom make a swipe.
            if (random.Range(0, 2) == 0) game.Move(finger, kBall + Vector2{random.Range(-80.0F, 80.0F), anywhere().y});
            game.Up(finger);
        }
        isDown.at(finger) = !isDown.at(finger);
        game.Wait(random.Range(0.02F, 0.3F));
        // A ball is counted in `bowled` when it leaves and in `ballsEnded` when it is over, so the
        // first may lead by one at most.
        ASSERT_LE(std::ssize(bowled), ballsEnded + 1) << "two balls in play";
    }
    EXPECT_TRUE(result->IsActiveSelf());
}

}  // namespace
}  // namespace brix

/*
 * Plays career levels through the real screens, touch events and game clock, and checks the
 * result, stars, coins, wickets and what the sticks tell the event observers. The fixture's
 * helpers start a level, bring play to a chosen stop and post touches, and the tests then let
 * frames run and look at the game's shared state. A posted touch takes effect only once frames are
 * played, so the order of Post and Play decides what the game sees together. Several tests write
 * score fields or delivery keys directly to reach a rare moment quickly, and do so after
 * StartLevel and before the ball concerned.
 */
#include "MatchTest.h"
#include "engine/core/Time.h"
#include "engine/device/Input.h"
#include "engine/ui/CanvasQuery.h"
#include "game/backend/progress/PlayerDataManager2.h"
#include "game/batting/input/FixedJoystick.h"
#include "game/batting/input/JoystickDecider.h"
#include "game/frame/state/BallOutcome.h"
#include "game/frame/state/GlobalVariables.h"
#include "game/frame/state/HalvaneConfig.h"

namespace brix {
namespace {

class CareerLevel : public MatchTest {
protected:
    /// The tests that switch the shot control put it back, for the tests after them in the same process.
    ~CareerLevel() override { HalvaneConfig::USE_SINGLE_JOYSTICK = usedSingleStick; }

    // The result tells whether the screen came up within `seconds` of play, so callers have to
    // check it.
    bool PlayTo(Screen screen, double seconds = 20) {
        return PlayUntil([screen] { return CurrentScreen() == screen; }, seconds);
    }

    // Waits for a label that is not on the screen yet. One tap takes at least 1.2 s of play, which
    // the timings in the tests have to count in. A failed assertion here ends only this helper,
    // and the calling test goes on.
    void Tap(std::string_view label) {
        Play(1);
        ASSERT_TRUE(PlayUntil([&] { return FindTapPoint(label).point.has_value(); })) << label;
        thumb.Tap(*FindTapPoint(label).point);
        Play(0.2);
    }

    /// Lets the next ball, which has been called, hit the stumps, and all after it.
    void GetBowled() {
        DifficultyManager::Instance->deliveryKeys.fill("24_1_41");
        // Drops what was recorded of earlier balls, so that what is read afterwards belongs to the
        // balls played from here.
        ball = {};
        PlayOut();
    }

    /// The ways that play stops. Each lets go of the sticks and asks for a popup, which hides them a little later.
    enum class Stop { Pause, OverEnd, Wicket };
    // One row of the table that the stick tests loop over: `name` goes into the failure trace and
    // `goOn` to Tap.
    struct StopCase {
        Stop stop;
        const char* name;
        /// The popup's button that lets play go on.
        const char* goOn;
    };
    static constexpr StopCase kStops[] = {
        {Stop::Pause, "pause", "RESUME"},
        {Stop::OverEnd, "end of the over", "CONTINUE"},
        {Stop::Wicket, "wicket", "SAVE WICKET"},
    };
    /// Fingers of the stray presses, apart from the thumb's.
    enum Finger { kOnTheShotStick = 5, kOnTheMovementStick, kOnThePause };

    /// On level 5, at its first ball, after `meanwhile`. The pause lets go as its tap lifts, with the next frame's
    /// touches.
    void StopPlay(Stop stop, const std::function<void()>& meanwhile = {}) {
        // Clears the popup or game screen that the case before left behind, since the tests call
        // this in a loop on one engine.
        ScreenManager::Instance->RemoveAllScreens();
        StartLevel(5);
        // The pause comes from a finger of its own, so a stick that `meanwhile` pressed is still
        // held when it strikes. On return the finger's lift is only posted: the game is not paused
        // until the caller plays a frame, and touches the caller posts first arrive with that
        // lift.
        if (stop == Stop::Pause) {
            Play(2);
            if (meanwhile) meanwhile();
            const Vector2 pause = *FindTapPoint("Pause").point;
            Post(InputEvent::Kind::FingerDown, kOnThePause, pause);
            Play(0.05);
            Post(InputEvent::Kind::FingerUp, kOnThePause, pause);
            return;
        }
        Play(4.1);
        // Only the player's own wicket brings up the offer to save it; his partner's just counts.
        ScoreTracker::isPlayer1OnStrike = true;
        // With five balls counted as bowled, the next is the sixth and ends the over.
        if (stop == Stop::OverEnd) ScoreTracker::interimOverallBallsCompleted += 5;
        StoreManager::Give(StoreManager::COINS_ITEM_ID, 1000);
        // Set before the ball is played out: the wicket case needs one that hits the stumps, while
        // the end of the over needs one that gets past without a wicket, as nobody plays a shot
        // here.
        DifficultyManager::Instance->deliveryKeys.fill(stop == Stop::Wicket ? "24_1_41" : kMiddled);
        ball = {};
        if (meanwhile) meanwhile();
        PlayOut();
        ASSERT_EQ(CurrentScreen(), stop == Stop::Wicket ? Screen::SaveWicket : Screen::OverChange);
    }

    /// Presses both sticks. The press on the shot stick picks its shot at once, with either shot control.
    void PressBothSticks() {
        // The press has to come before the move, because the shot is picked by how far the finger
        // has gone from where it pressed.
        Post(InputEvent::Kind::FingerDown, kOnTheShotStick, kOpenSpace);
        Post(InputEvent::Kind::FingerMove, kOnTheShotStick, kOpenSpace + Vector2{0, -kPick});
        Post(InputEvent::Kind::FingerDown, kOnTheMovementStick, MovementStick());
    }
    void LiftBoth() {
        Post(InputEvent::Kind::FingerUp, kOnTheShotStick, kOpenSpace);
        Post(InputEvent::Kind::FingerUp, kOnTheMovementStick, MovementStick());
    }
    static Vector2 MovementStick() { return GameObject::Find("FixedJoystick_PlayerMovement")->Position().XY(); }
    /// For the next frame.
    void Post(InputEvent::Kind kind, int finger, Vector2 place) const {
        // Stamped with the coming frame's time, so touches posted between the same two frames
        // share one moment.
        Input::Post({.kind = kind, .finger = finger, .position = place, .time = NextFrameTime(frame)});
    }

    /// A ball that a drive swept as the thumb does meets in the middle of the bat.
    static constexpr const char* kMiddled = "0_1_53";

    // Read while the fixture is constructed, before a test's body can switch the control, so the
    // destructor has the earlier setting to put back.
    const bool usedSingleStick = HalvaneConfig::USE_SINGLE_JOYSTICK;

    static int Coins() { return StoreManager::GetBalance(StoreManager::COINS_ITEM_ID); }
    static int Stars(int level) {
        return PlayerDataManager2::Instance()->playerData.levelStats[level].GetStarsAchieved();
    }
};

TEST_F(CareerLevel, IsWonWithEitherShotControlAndPaysOnceAtTheWinningBall) {
    autoplay.SetSkill(&bot::kExpert);
    // Level 20 is played twice: first as the newest level, which pays its three-star reward, then
    // with level 21 unlocked, when the same win must pay nothing.
    for (const auto& [level, isSingleStick, isNewest] :
         {std::tuple{5, true, true}, {20, false, true}, {20, true, false}}) {
        SCOPED_TRACE(level);
        HalvaneConfig::USE_SINGLE_JOYSTICK = isSingleStick;
        GlobalVariables::HighestUnlockedLevelIndex = isNewest ? level : level + 1;
        // Taken before the level starts, because the reward is already in the balance when the
        // winning ball ends the game.
        const int coins = Coins();
        ScreenManager::Instance->RemoveAllScreens();
        StartLevel(level);
        // Stops as soon as the game has ended, ahead of the game-over screen, so the first coin
        // check sees what the ball itself paid.
        ASSERT_TRUE(PlayUntil([] { return GameOverTracker::Instance->hasGameEnded; }, 300));
        ASSERT_EQ(GameOverTracker::gameResult, GameResult::WIN) << testing::PrintToString(ball.outcomes);
        EXPECT_EQ(Stars(level), 3);
        const int reward = isNewest ? PlayerDataManager2::Instance()->GetLevelRewardData(level).tokens_3_Star : 0;
        EXPECT_EQ(Coins(), coins + reward);
        EXPECT_TRUE(PlayTo(Screen::SinglePlayerGameOver));
        // Looks again with the game-over screen up for a second, which would show a reward paid
        // twice.
        Play(1);
        EXPECT_EQ(Coins(), coins + reward);
    }
}

TEST_F(CareerLevel, IsLostWithoutARunByOneWhoNeverPlaysAShot) {
    StartLevel(0);
    const int runs = ScoreTracker::interimTeamRuns;
    // The last over leads to the game-over screen and not to an over change, so the loop stops one
    // short. With 12 balls left, 12 / 6 = 2 gives one CONTINUE, and the second over then ends the
    // match.
    for (int over = ScoreTracker::GetBallsLeft() / 6; over > 1; --over) {
        ASSERT_TRUE(PlayTo(Screen::OverChange, 60));
        Tap("CONTINUE");
    }
    EXPECT_TRUE(PlayTo(Screen::SinglePlayerGameOver, 60));
    EXPECT_EQ(GameOverTracker::gameResult, GameResult::LOSS);
    EXPECT_EQ(ScoreTracker::interimTeamRuns, runs);
    EXPECT_EQ(Stars(0), 0);
}

TEST_F(CareerLevel, OffersToSaveThePlayersWicketBeforeTheOverChangesButNotHisPartners) {
    StartLevel(5);
    StoreManager::Give(StoreManager::COINS_ITEM_ID, 1000);
    const int wickets = ScoreTracker::interimTeamWickets;
    Play(4.1);
    // Makes this the over's sixth ball, so the wicket and the end of the over fall together and
    // the order of their two popups shows.
    ScoreTracker::interimOverallBallsCompleted += 5;
    GetBowled();
    ASSERT_EQ(CurrentScreen(), Screen::SaveWicket);
    Tap("SAVE WICKET");
    ASSERT_TRUE(PlayTo(Screen::OverChange));
    // Saving takes back the wicket but not the ball, which still counts as faced.
    EXPECT_EQ(ScoreTracker::interimTeamWickets, wickets);
    EXPECT_EQ(ScoreTracker::totalBallsFaced, 1);

    Tap("CONTINUE");
    // No run was taken, so the change of over has put the partner on strike. His wicket must count
    // with no popup in the way.
    ASSERT_FALSE(ScoreTracker::isPlayer1OnStrike);
    GetBowled();
    EXPECT_EQ(CurrentScreen(), Screen::SinglePlayerHUD);
    EXPECT_EQ(ScoreTracker::interimTeamWickets, wickets + 1);

    // Back to the player, whose wicket brings the offer again. Turning it down loses the match.
    ScoreTracker::isPlayer1OnStrike = true;
    GetBowled();
    Tap("ACCEPT DEFEAT");
    EXPECT_TRUE(PlayTo(Screen::SinglePlayerGameOver));
    EXPECT_EQ(GameOverTracker::gameResult, GameResult::LOSS);
}

TEST_F(CareerLevel, LostOnTheLastWicketKeepsItsScoreAndLeavesNoScorecard) {
    StartLevel(5);
    Play(4.1);
    // With the partner on strike no offer to save the wicket can come between the ball and the end
    // of the match.
    ScoreTracker::isPlayer1OnStrike = false;
    ScoreTracker::interimTeamWickets = ScoreTracker::maxWickets - 1;
    // Adds seven and keeps the new total: a start at 40 would give 47 in both. That makes a score
    // that was reset or put back to its starting value show up.
    const int runs = ScoreTracker::interimTeamRuns += 7;
    GetBowled();
    EXPECT_TRUE(PlayTo(Screen::SinglePlayerGameOver));
    EXPECT_EQ(ScoreTracker::interimTeamRuns, runs);
    EXPECT_EQ(ScoreTracker::totalBallsFaced, 1);
    // The loss empties the player's scorecard, yet the team's runs and the balls faced above must
    // outlive it.
    EXPECT_TRUE(ScoreTracker::localPlayer.empty());
}

TEST_F(CareerLevel, StandsStillWhilePausedInMidBall) {
    StartLevel(1);
    // Tap waits another second before it presses, so the pause falls about 6.5 s into the level,
    // with the ball on its way.
    Play(5.5);
    Tap("Pause");
    // Ten seconds would be ample for the ball to finish if the clock still ran.
    Play(10);
    EXPECT_TRUE(ball.outcomes.empty());
    Tap("RESUME");
    // The result is left unchecked, since the comparison below fails both when no outcome came and
    // when there was more than one.
    PlayUntil([this] { return !ball.outcomes.empty(); }, 1.5);
    EXPECT_EQ(ball.outcomes, std::vector{kOutcomeDot});
}

TEST_F(CareerLevel, LetsGoOfAStickThatWasHeldAtThePause) {
    StartLevel(1);
    Play(4.5);
    const Vector2 stick = GameObject::Find("FixedJoystick_PlayerMovement")->Position().XY();
    // Pulled 30 below the stick's centre, which walks the batsman towards greater z during the
    // second that Tap waits.
    Post(InputEvent::Kind::FingerDown, 1, stick + Vector2{0, -30});
    Tap("Pause");
    // Lifted while the game is paused, so no finger is down on resuming and any further walk would
    // come from a stick that was never let go.
    Post(InputEvent::Kind::FingerUp, 1, stick);
    const Vector3 stoppedAt = GameObject::Find("batsmanParent")->Position();
    // Shows that he did walk. If he had never moved, the equal positions below would prove
    // nothing.
    ASSERT_GT(stoppedAt.z, 0);
    Tap("RESUME");
    Play(0.3);
    EXPECT_EQ(GameObject::Find("batsmanParent")->Position(), stoppedAt);
}

TEST_F(CareerLevel, AnyFingerTakesTheStickThatThePauseLetGoOf) {
    StartLevel(1);
    Play(4.5);
    const Vector2 stick = GameObject::Find("FixedJoystick_PlayerMovement")->Position().XY();
    const auto batsman = [] { return GameObject::Find("batsmanParent")->Position(); };
    Post(InputEvent::Kind::FingerDown, 1, stick + Vector2{0, -30});
    Tap("Pause");
    Tap("RESUME");
    // The first finger is still down, and the stick is another's to take.
    Post(InputEvent::Kind::FingerDown, 2, stick + Vector2{0, 30});
    const Vector3 pressedAt = batsman();
    Play(0.3);
    const Vector3 walkedTo = batsman();
    EXPECT_LT(walkedTo.z, pressedAt.z - 0.05F);
    // The first finger no longer owns the stick, so its late lift must leave the second's walk
    // going.
    Post(InputEvent::Kind::FingerUp, 1, stick);
    Play(0.3);
    EXPECT_LT(batsman().z, walkedTo.z - 0.05F) << "the first finger's lift stopped the second's walk";
}

TEST_F(CareerLevel, FreesSticksPressedAsPlayStopsBeforeItsPopupHidesThem) {
    struct Told {
        int shotPresses = 0;
        bool isShotDown = false;
        bool isMovementDown = false;
        bool isReleased = false;
    };
    // Shared with the observer, which stays registered when the test's body returns and may still
    // be told of events after the locals are gone.
    const auto told = std::make_shared<Told>();
    HalvEventHandler::Observers().Add(Unowned([told](EventID event, const Payload&) {
        if (event == EventID::EVENT_ON_SHOT_JOYSTICK_DOWN) ++told->shotPresses;
        if (event == EventID::EVENT_ON_SHOT_JOYSTICK_DOWN || event == EventID::EVENT_ON_SHOT_JOYSTICK_UP)
            told->isShotDown = event == EventID::EVENT_ON_SHOT_JOYSTICK_DOWN;
        if (event == EventID::EVENT_ON_MOVEMENT_JOYSTICK_DOWN || event == EventID::EVENT_ON_MOVEMENT_JOYSTICK_UP)
            told->isMovementDown = event == EventID::EVENT_ON_MOVEMENT_JOYSTICK_DOWN;
        // Stays set once the bowler has let go of the ball, until awaitTheBall clears it for the
        // next one.
        told->isReleased |= event == EventID::EVENT_BOWLER_AT_RELEASE_FRAME;
    }));
    const auto isShown = [] { return JoystickDecider::instance->gameObject->IsActiveInHierarchy(); };
    // Clears the count and plays up to the bowler's release, so `shotPresses` then holds just the
    // presses told while waiting for that ball.
    const auto awaitTheBall = [&] {
        told->isReleased = false;
        told->shotPresses = 0;
        return PlayUntil([&] { return told->isReleased; }, 20);
    };
    for (const auto& [stop, name, goOn] : kStops) {
        for (const bool isSingleStick : {true, false}) {
            HalvaneConfig::USE_SINGLE_JOYSTICK = isSingleStick;
            // Kept for each stop and each shot control, so a hit is compared only with one made
            // under the same settings.
            std::optional<BallHit> swept;
            // The first run, without the stray presses, shows the sweep's hit.
            for (int frames = -1;; ++frames) {
                SCOPED_TRACE(testing::Message() << name << (isSingleStick ? ", single stick" : ", three buttons")
                                                << ", pressed with the touches " << frames << " frames on");
                StopPlay(stop);
                // Runs -1 and 0 play nothing here, and run 3 plays three frames. Each run thus
                // presses one frame later than the one before.
                Play(std::max(frames, 0) * frame);
                // The way out of the endless loop: the popup has hidden the sticks before the
                // press could come, so each earlier frame has been tried.
                if (!isShown()) break;
                if (frames >= 0) {
                    PressBothSticks();
                    ASSERT_TRUE(PlayUntil([&] { return !isShown(); }, 1));
                    EXPECT_FALSE(told->isShotDown || told->isMovementDown) << "a hidden stick was left pressed";
                    // The fingers lift only after the sticks are hidden, so the releases checked
                    // above cannot have come from the lifts.
                    LiftBoth();
                }
                // Replaces the ball at the stumps from the wicket case before play goes on, so the
                // sweep has one it can middle.
                DifficultyManager::Instance->deliveryKeys.fill(kMiddled);
                Tap(goOn);
                ASSERT_TRUE(awaitTheBall());
                EXPECT_EQ(told->shotPresses, 0) << "the stray press was pressed again at the call of the ball";
                ball = {};
                thumb.Start({kOpenSpace, kOpenSpace + Vector2{0, -kSwipeLength}, 0.73, 0.47, 1});
                const std::optional<BallHit> hit = PlayOut().hit;
                ASSERT_TRUE(hit.has_value()) << "the sweep missed the ball";
                // The undisturbed first run sets the mark. Later runs must match it exactly, with
                // no tolerance, since a leftover press would alter the shot's timing or direction.
                if (!swept) swept = hit;
                EXPECT_EQ(hit->force, swept->force) << "the shot was not met as swept";
                EXPECT_EQ(hit->direction, swept->direction);
                ASSERT_TRUE(awaitTheBall());
                EXPECT_EQ(told->shotPresses, 0) << "a shot was pressed again at the following ball";
            }
        }
    }
}

TEST_F(CareerLevel, TellsOnceOfTheReleaseOfAStickHeldWhilePlayStops) {
    const auto releases = std::make_shared<int>(0);
    HalvEventHandler::Observers().Add(Unowned(
        [releases](EventID event, const Payload&) { *releases += event == EventID::EVENT_ON_MOVEMENT_JOYSTICK_UP; }));
    for (const auto& [stop, name, goOn] : kStops) {
        SCOPED_TRACE(name);
        // The finger goes down before the stop and stays down through the popup. The count is
        // cleared after the press has settled, leaving only what the stop and the later lift tell.
        StopPlay(stop, [this, releases] {
            Post(InputEvent::Kind::FingerDown, kOnTheMovementStick, MovementStick());
            Play(0.1);
            *releases = 0;
        });
        Tap(goOn);
        // Waits for the sticks to return, so the lift reaches a stick that is shown and could
        // answer it a second time.
        ASSERT_TRUE(PlayUntil([] { return JoystickDecider::instance->gameObject->IsActiveInHierarchy(); }, 5));
        Post(InputEvent::Kind::FingerUp, kOnTheMovementStick, MovementStick());
        Play(0.2);
        EXPECT_EQ(*releases, 1) << "told as play stopped, and not again as the finger lifted";
    }
}

TEST_F(CareerLevel, HidesAStickPressedAsPlayStopsWithItsOwnReleaseAlone) {
    struct Ups {
        int shot = 0;
        int movement = 0;
    };
    const auto ups = std::make_shared<Ups>();
    HalvEventHandler::Observers().Add(Unowned([ups](EventID event, const Payload&) {
        ups->shot += event == EventID::EVENT_ON_SHOT_JOYSTICK_UP;
        ups->movement += event == EventID::EVENT_ON_MOVEMENT_JOYSTICK_UP;
    }));
    const auto isShown = [] { return JoystickDecider::instance->gameObject->IsActiveInHierarchy(); };
    for (const auto& [stop, name, goOn] : kStops) {
        SCOPED_TRACE(name);
        StopPlay(stop);
        ASSERT_TRUE(isShown());
        *ups = {};
        // The pause stops the clock as its tap lifts, before the stray press comes, and while the clock stands still
        // the stick takes no press at all.
        const bool isClockStill = stop == Stop::Pause;
        // The popup has been asked for but the sticks are still up, so this press falls into the
        // gap before they are hidden.
        Post(InputEvent::Kind::FingerDown, kOnTheMovementStick, MovementStick());
        ASSERT_TRUE(PlayUntil([&] { return !isShown(); }, 1));
        EXPECT_EQ(ups->movement, isClockStill ? 0 : 1)
            << "the movement stick's release, as its lift would have told it";
        // Hiding must not release both sticks regardless of which one was held.
        EXPECT_EQ(ups->shot, 0) << "a shot stick that nobody held was released";
        Post(InputEvent::Kind::FingerUp, kOnTheMovementStick, MovementStick());
        Tap(goOn);
    }
}

TEST_F(CareerLevel, TakesNoPressWhileTheClockStandsEvenFromTheFingerThatLastHeldTheStick) {
    const auto told = std::make_shared<int>(0);
    HalvEventHandler::Observers().Add(Unowned([told](EventID event, const Payload&) {
        *told += event == EventID::EVENT_ON_MOVEMENT_JOYSTICK_DOWN || event == EventID::EVENT_ON_MOVEMENT_JOYSTICK_UP ||
                 event == EventID::EVENT_ON_SHOT_JOYSTICK_UP;
    }));
    StartLevel(1);
    Play(4.5);
    // A screen names a lone finger alike at each touch, so the finger that pressed a stick before presses it again.
    for (const Vector2 stick : {MovementStick(), kOpenSpace}) {
        Post(InputEvent::Kind::FingerDown, kOnTheMovementStick, stick);
        Play(0.1);
        Post(InputEvent::Kind::FingerUp, kOnTheMovementStick, stick);
        Play(0.1);
    }
    // Stops the game's clock without a popup, so the sticks stay shown and the refusal is their
    // own. The count is cleared a moment later to drop the presses made above.
    Time::SetScale(0);
    Play(0.1);
    *told = 0;
    for (const Vector2 stick : {MovementStick(), kOpenSpace}) {
        Post(InputEvent::Kind::FingerDown, kOnTheMovementStick, stick);
        Play(0.1);
        EXPECT_FALSE(JoystickDecider::instance->GetMovementJoystick()->IsHeld());
        Post(InputEvent::Kind::FingerUp, kOnTheMovementStick, stick);
        Play(0.1);
    }
    Time::SetScale(1);
    EXPECT_EQ(*told, 0) << "a press that no stick took was told of, or its lift";
}

TEST_F(CareerLevel, TearsDownHeldSticksWithoutAWord) {
    StartLevel(5);
    Play(4.1);
    PressBothSticks();
    Play(0.1);
    // Both must be held at this point, or a silent teardown would show nothing.
    ASSERT_TRUE(JoystickDecider::instance->GetShotJoystick()->IsHeld());
    ASSERT_TRUE(JoystickDecider::instance->GetMovementJoystick()->IsHeld());
    const auto told = std::make_shared<int>(0);
    // Added after the presses, so the count holds only what the teardown tells.
    HalvEventHandler::Observers().Add(Unowned([told](EventID event, const Payload&) {
        using enum EventID;
        for (const EventID stick : {EVENT_ON_SHOT_JOYSTICK_DOWN, EVENT_ON_SHOT_JOYSTICK_UP,
                                    EVENT_ON_MOVEMENT_JOYSTICK_DOWN, EVENT_ON_MOVEMENT_JOYSTICK_UP})
            *told += event == stick;
    }));
    engine.reset();
    EXPECT_EQ(*told, 0);
}

TEST_F(CareerLevel, ReplaysExactlyFromTheSameSeedAndTouches) {
    const auto play = [this] {
        // Both runs start from a fresh engine, so nothing carried over from the first can alter
        // the second.
        Restart();
        Boot();
        const auto events = std::make_shared<std::string>();
        // Each entry has the frame number, the event and its payload, so an event that comes one
        // frame late already makes the logs differ.
        HalvEventHandler::Observers().Add(Unowned([events](EventID event, const Payload& payload) {
            *events += std::to_string(Time::FrameCount()) + std::string(ToString(event)) + payload.ToJson();
        }));
        autoplay = bot::Autoplay(7);
        autoplay.SetSkill(&bot::kNovice);
        StartLevel(44);
        Play(120);
        autoplay.SetSkill(nullptr);
        return *events;
    };
    const std::string first = play();
    // Proves that a ball got as far as being bowled, as two empty logs would be equal too.
    EXPECT_NE(first.find("Ball3Direction"), first.npos);
    // Compared inside EXPECT_TRUE because EXPECT_EQ would print both logs, two minutes of events
    // each, on a failure.
    EXPECT_TRUE(first == play());
}

}  // namespace
}  // namespace brix

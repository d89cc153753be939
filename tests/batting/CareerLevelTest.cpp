#include "MatchTest.h"
#include "engine/core/Time.h"
#include "engine/device/Input.h"
#include "engine/ui/CanvasQuery.h"
#include "game/backend/progress/PlayerDataManager2.h"
#include "game/frame/state/BallOutcome.h"
#include "game/frame/state/GlobalVariables.h"
#include "game/frame/state/HalvaneConfig.h"

namespace brix {
namespace {

class CareerLevel : public MatchTest {
protected:
    bool PlayTo(Screen screen, double seconds = 20) {
        return PlayUntil([screen] { return CurrentScreen() == screen; }, seconds);
    }

    void Tap(std::string_view label) {
        Play(1);
        ASSERT_TRUE(PlayUntil([&] { return FindTapPoint(label).point.has_value(); })) << label;
        thumb.Tap(*FindTapPoint(label).point);
        Play(0.2);
    }

    /// Lets the next ball, which has been called, hit the stumps, and all after it.
    void GetBowled() {
        DifficultyManager::Instance->deliveryKeys.fill("24_1_41");
        ball = {};
        PlayOut();
    }

    static int Coins() { return StoreManager::GetBalance(StoreManager::COINS_ITEM_ID); }
    static int Stars(int level) {
        return PlayerDataManager2::Instance()->playerData.levelStats[level].GetStarsAchieved();
    }
};

TEST_F(CareerLevel, IsWonWithEitherShotControlAndPaysOnceAtTheWinningBall) {
    autoplay.SetSkill(&bot::kExpert);
    for (const auto& [level, isSingleStick, isNewest] :
         {std::tuple{5, true, true}, {20, false, true}, {20, true, false}}) {
        SCOPED_TRACE(level);
        HalvaneConfig::USE_SINGLE_JOYSTICK = isSingleStick;
        GlobalVariables::HighestUnlockedLevelIndex = isNewest ? level : level + 1;
        const int coins = Coins();
        ScreenManager::Instance->RemoveAllScreens();
        StartLevel(level);
        ASSERT_TRUE(PlayUntil([] { return GameOverTracker::Instance->hasGameEnded; }, 300));
        ASSERT_EQ(GameOverTracker::gameResult, GameResult::WIN) << testing::PrintToString(ball.outcomes);
        EXPECT_EQ(Stars(level), 3);
        const int reward = isNewest ? PlayerDataManager2::Instance()->GetLevelRewardData(level).tokens_3_Star : 0;
        EXPECT_EQ(Coins(), coins + reward);
        EXPECT_TRUE(PlayTo(Screen::SinglePlayerGameOver));
        Play(1);
        EXPECT_EQ(Coins(), coins + reward);
    }
}

TEST_F(CareerLevel, IsLostWithoutARunByOneWhoNeverPlaysAShot) {
    StartLevel(0);
    const int runs = ScoreTracker::interimTeamRuns;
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
    ScoreTracker::interimOverallBallsCompleted += 5;
    GetBowled();
    ASSERT_EQ(CurrentScreen(), Screen::SaveWicket);
    Tap("SAVE WICKET");
    ASSERT_TRUE(PlayTo(Screen::OverChange));
    EXPECT_EQ(ScoreTracker::interimTeamWickets, wickets);
    EXPECT_EQ(ScoreTracker::totalBallsFaced, 1);

    Tap("CONTINUE");
    ASSERT_FALSE(ScoreTracker::isPlayer1OnStrike);
    GetBowled();
    EXPECT_EQ(CurrentScreen(), Screen::SinglePlayerHUD);
    EXPECT_EQ(ScoreTracker::interimTeamWickets, wickets + 1);

    ScoreTracker::isPlayer1OnStrike = true;
    GetBowled();
    Tap("ACCEPT DEFEAT");
    EXPECT_TRUE(PlayTo(Screen::SinglePlayerGameOver));
    EXPECT_EQ(GameOverTracker::gameResult, GameResult::LOSS);
}

TEST_F(CareerLevel, LostOnTheLastWicketKeepsItsScoreAndLeavesNoScorecard) {
    StartLevel(5);
    Play(4.1);
    ScoreTracker::isPlayer1OnStrike = false;
    ScoreTracker::interimTeamWickets = ScoreTracker::maxWickets - 1;
    const int runs = ScoreTracker::interimTeamRuns += 7;
    GetBowled();
    EXPECT_TRUE(PlayTo(Screen::SinglePlayerGameOver));
    EXPECT_EQ(ScoreTracker::interimTeamRuns, runs);
    EXPECT_EQ(ScoreTracker::totalBallsFaced, 1);
    EXPECT_TRUE(ScoreTracker::localPlayer.empty());
}

TEST_F(CareerLevel, StandsStillWhilePausedInMidBall) {
    StartLevel(1);
    Play(5.5);
    Tap("Pause");
    Play(10);
    EXPECT_TRUE(ball.outcomes.empty());
    Tap("RESUME");
    PlayUntil([this] { return !ball.outcomes.empty(); }, 1.5);
    EXPECT_EQ(ball.outcomes, std::vector{kOutcomeDot});
}

TEST_F(CareerLevel, LetsGoOfAStickThatWasHeldAtThePause) {
    StartLevel(1);
    Play(4.5);
    const Vector2 stick = GameObject::Find("FixedJoystick_PlayerMovement")->Position().XY();
    const auto touch = [](InputEvent::Kind kind, Vector2 place) {
        Input::Post({.kind = kind, .finger = 1, .position = place});
    };
    touch(InputEvent::Kind::FingerDown, stick + Vector2{0, -30});
    Tap("Pause");
    touch(InputEvent::Kind::FingerUp, stick);
    const Vector3 stoppedAt = GameObject::Find("batsmanParent")->Position();
    ASSERT_GT(stoppedAt.z, 0);
    Tap("RESUME");
    Play(0.3);
    EXPECT_EQ(GameObject::Find("batsmanParent")->Position(), stoppedAt);
}

TEST_F(CareerLevel, AnyFingerTakesTheStickThatThePauseLetGoOf) {
    StartLevel(1);
    Play(4.5);
    const Vector2 stick = GameObject::Find("FixedJoystick_PlayerMovement")->Position().XY();
    const auto touch = [](InputEvent::Kind kind, int finger, Vector2 place) {
        Input::Post({.kind = kind, .finger = finger, .position = place});
    };
    const auto batsman = [] { return GameObject::Find("batsmanParent")->Position(); };
    touch(InputEvent::Kind::FingerDown, 1, stick + Vector2{0, -30});
    Tap("Pause");
    Tap("RESUME");
    // The first finger is still down, and the stick is another's to take.
    touch(InputEvent::Kind::FingerDown, 2, stick + Vector2{0, 30});
    const Vector3 pressedAt = batsman();
    Play(0.3);
    const Vector3 walkedTo = batsman();
    EXPECT_LT(walkedTo.z, pressedAt.z - 0.05F);
    touch(InputEvent::Kind::FingerUp, 1, stick);
    Play(0.3);
    EXPECT_LT(batsman().z, walkedTo.z - 0.05F) << "the first finger's lift stopped the second's walk";
}

TEST_F(CareerLevel, ReplaysExactlyFromTheSameSeedAndTouches) {
    const auto play = [this] {
        Restart();
        Boot();
        const auto events = std::make_shared<std::string>();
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
    EXPECT_NE(first.find("Ball3Direction"), first.npos);
    EXPECT_TRUE(first == play());
}

}  // namespace
}  // namespace brix

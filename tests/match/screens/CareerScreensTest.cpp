/*
 * Drives the career match through its screens: the HUD, the change of over, the offer to save a
 * wicket, pause and the result. StartChase loads a level and writes a known score into the static
 * ScoreTracker fields, Bowl then plays balls from there, and the tests read the visible texts, the
 * coins and the current screen. Expected numbers therefore follow from 100/2 after 60 balls,
 * unless a test changes the target.
 */
#include "MatchScreensTest.h"
#include "engine/async/Waits.h"
#include "engine/core/Time.h"
#include "game/backend/progress/PlayerDataManager2.h"
#include "game/delivery/bowler/DifficultyManager.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/screens/ScreenManager.h"
#include "game/frame/state/BallOutcome.h"
#include "game/match/cycle/ScoreTracker.h"
#include "game/match/hud/inGameUI.h"
#include "game/meta/economy/StoreManager.h"

namespace brix {
namespace {

using enum EventID;
using ::testing::Contains;
using ::testing::IsSupersetOf;

class CareerScreensTest : public MatchScreensTest {
protected:
    /// Starts a level at 100/2 after 10 of 20 overs, chasing 130.
    void StartChase(int levelIndex = 0) {
        // The level loads first, so that the numbers below are the last ones written before the
        // test begins.
        StartLevel(levelIndex);
        ScoreTracker::interimTeamRuns = 100;
        ScoreTracker::interimTeamWickets = 2;
        ScoreTracker::interimOverallBallsCompleted = 60;
        ScoreTracker::maxOvers = 20;
        ScoreTracker::target = 130;
    }

    static std::string Over() {
        std::string balls;
        // TextOf gives an empty string for a ball with no text, so an over of four balls so far
        // reads "41W6" and a fresh one "".
        for (int ball = 1; ball <= ScoreTracker::ballsPerOver; ++ball) balls += TextOf("Ball" + std::to_string(ball));
        return balls;
    }

    static void SetCoins(int coins) {
        // Without the reset the coins would be added to what the player already holds.
        StoreManager::ResetBalance(StoreManager::COINS_ITEM_ID);
        StoreManager::Give(StoreManager::COINS_ITEM_ID, coins);
    }
};

TEST_F(CareerScreensTest, TheHudFollowsAnOverAndHearsTheStartOfTheNext) {
    StartChase();
    Bowl({4, 1, kOutcomeWicket, 6});
    EXPECT_EQ(Over(), "41W6");
    // 100 + 4 + 1 + 6 is 111 and 64 balls are 10.4 overs, which leaves 19 runs to get from 56
    // balls. The single changes the strike, so the first batter stays on 5, his partner is out,
    // and the newcomer's 6 carries the star.
    EXPECT_THAT(Texts(), IsSupersetOf({"111/3 (10.4)", "Balls Faced: 4", "5", "6*", "19", "56", "Fast Bowler"}));

    Bowl({0, 2});
    ASSERT_EQ(Current(), Screen::OverChange);
    // 113 after 66 of 120 balls leaves 130 - 113 = 17 runs from 54 balls.
    EXPECT_THAT(Texts(), IsSupersetOf({"113/3", "11(20)", "130", " 17 RUNS  from 54 BALLS  ", "Win the match"}));

    // Changed while the over screen is up, so the HUD must pick up the new bowler when it returns.
    DifficultyManager::bowlerType = 2;
    game.Tap("CONTINUE");
    game.Wait(0.1);
    EXPECT_THAT(Texts(), Contains("Leg Spinner"));
    EXPECT_EQ(Over(), "");
}

TEST_F(CareerScreensTest, SavesCostMoreEachTimeAndAreFreeOnlyOnEarlyLevels) {
    struct Case {
        int levelIndex, earlierSaves, coins;
        const char* price;
        int coinsAfter;
    };
    StartChase();
    // A price the balance covers is charged even on level index 0. With 499 coins, one short of
    // the first price, index 7 shows FREE and takes nothing.
    for (const Case& c :
         {Case{0, 0, 500, "500", 0}, {0, 1, 1200, "1000", 200}, {9, 7, 9000, "3000", 6000}, {7, 0, 499, "FREE", 499}}) {
        SCOPED_TRACE(c.price);
        GlobalVariables::CurrentSelectedLevelIndex = c.levelIndex;
        GlobalVariables::coinSaveCount = c.earlierSaves;
        SetCoins(c.coins);
        Bowl({kOutcomeWicket});
        EXPECT_EQ(TextOf("Price"), c.price);
        game.Tap("SAVE WICKET");
        // The two later taps must change nothing: one charge, one more save counted, and the match
        // goes on.
        game.Tap("SAVE WICKET");
        game.Tap("ACCEPT DEFEAT");
        ASSERT_TRUE(Reaches(Screen::SinglePlayerHUD, 2));
        EXPECT_EQ(Coins(), c.coinsAfter);
        EXPECT_EQ(GlobalVariables::coinSaveCount, c.earlierSaves + 1);
        // The wicket is given back, so the next case starts from two again. All the balls of this
        // test come to five, so no over ends and the HUD is the screen to return to.
        EXPECT_EQ(ScoreTracker::interimTeamWickets, 2);
    }

    // Still 499 coins, and one save already counted, but this level is past the free ones, so the
    // tap must not bring the HUD back.
    GlobalVariables::CurrentSelectedLevelIndex = 8;
    Bowl({kOutcomeWicket});
    game.Run("tap \"SAVE WICKET\"");
    EXPECT_FALSE(Reaches(Screen::SinglePlayerHUD, 2));
}

TEST_F(CareerScreensTest, AWatchedVideoSavesTheWicketAndAClosedOneLosesTheMatch) {
    StartChase();
    // The wicket is the sixth ball, so a saved one leads to the change of over and not straight to
    // the HUD.
    Bowl({0, 0, 0, 0, 0, kOutcomeWicket});
    game.Run("network off");
    game.Tap("WATCH A VIDEO");
    game.Wait(0.3);
    EXPECT_THAT(Texts(), Contains("Connect to internet"));

    // Reward and then close saves the wicket; the close alone, further down, loses the match.
    HalvEventHandler::TriggerEvent(EVENT_AD_SAVE_WICKET_REWARDED);
    HalvEventHandler::TriggerEvent(EVENT_AD_SAVE_WICKET_REWARDED_VIDEO_CLOSED);
    ASSERT_TRUE(Reaches(Screen::OverChange, 2));
    game.Wait(0.5);
    game.Tap("CONTINUE");

    ScoreTracker::isPlayer1OnStrike = true;
    Bowl({kOutcomeWicket});
    HalvEventHandler::TriggerEvent(EVENT_AD_SAVE_WICKET_REWARDED_VIDEO_CLOSED);
    ASSERT_TRUE(Reaches(Screen::SinglePlayerGameOver, 3));
    game.Wait(0.3);
    // The saved wicket does not count but its ball does: 60 + 6 + 1 = 67 balls are 11.1 overs, and
    // only the last wicket makes it 100/3.
    EXPECT_THAT(Texts(), IsSupersetOf({"DEFEAT", "You have LOST", "100/3", "11.1(20)"}));
    EXPECT_EQ(TextOf("Reward"), "0");
}

TEST_F(CareerScreensTest, AWinHasPaidBeforeContinueWhichWaitsForTheStars) {
    StartChase();
    const int reward = PlayerDataManager2::Instance()->GetLevelRewardData(0).tokens_3_Star;
    const int coinsAfter = Coins() + reward;
    // Lowered after StartChase, which sets 130, so that one six from 100 wins.
    ScoreTracker::target = 106;
    Bowl({6});
    EXPECT_EQ(Coins(), coinsAfter);
    ASSERT_TRUE(Reaches(Screen::SinglePlayerGameOver, 2));
    EXPECT_EQ(TextOf("Reward"), std::to_string(reward));

    game.Wait(2);
    game.Run("tap CONTINUE");
    // At about two seconds the button does not yet leave the screen; less than half a second later
    // it does.
    EXPECT_EQ(Current(), Screen::SinglePlayerGameOver);
    game.Wait(0.4);
    game.Tap("CONTINUE");
    EXPECT_TRUE(Reaches(Screen::Home, 1));
    EXPECT_EQ(Coins(), coinsAfter);
}

TEST_F(CareerScreensTest, PauseStopsTimeUntilItGoes) {
    StartChase();
    // RESUME has to come first, since LEVEL SELECT leaves the match and there would be no HUD left
    // to pause.
    for (const auto& [button, next] : {std::pair{"RESUME", Screen::SinglePlayerHUD}, {"LEVEL SELECT", Screen::Home}}) {
        game.Tap("Pause");
        EXPECT_EQ(Time::Scale(), 0);
        game.Wait(0.5);
        game.Tap(button);
        EXPECT_TRUE(Reaches(next, 1));
        EXPECT_EQ(Time::Scale(), 1);
    }
}

TEST_F(CareerScreensTest, AScreenThatOvertakesThePausePopupLeavesAPlayableMatch) {
    StartChase();
    // Kept so that the handler can be called directly while another screen hides the button.
    const Ref<inGameUI> hud = Scenes::FindComponent<inGameUI>();
    game.Tap("Pause");
    ScreenManager::Instance->ChangeScreen(Screen::OverChange, ScreenType::Additive_Hide, true);
    game.Wait(0.5);
    EXPECT_EQ(Time::Scale(), 1);
    hud->PausePressed();
    EXPECT_EQ(Time::Scale(), 1) << "the button acts only while the HUD is the current screen";
    game.Tap("CONTINUE");
    ASSERT_TRUE(Reaches(Screen::SinglePlayerHUD, 1));

    // A result screen asked for in the frame of the press, so that the popup never appears.
    CallAfter(0, [] {
        Scenes::FindComponent<inGameUI>()->PausePressed();
        ScreenManager::Instance->ChangeScreen(Screen::SinglePlayerGameOver, ScreenType::Replace, true);
    });
    game.Wait(0.5);
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace brix

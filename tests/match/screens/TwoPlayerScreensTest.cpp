/*
 * Plays two-player matches between the local game and a scripted Opponent on the same relay. The
 * fixture opens a room, lets the opponent join and has it ping before each frame. A test then goes
 * through the toss with OpenToss and OpponentDecides, or skips it with StartMatch, and Play bowls
 * balls with the opponent's handshake between them. Two wickets end an innings, so short lists of
 * outcomes reach the popup between innings and the result.
 */
#include <algorithm>

#include "../room/Opponent.h"
#include "MatchScreensTest.h"
#include "engine/core/Services.h"
#include "engine/net/Network.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/RectTransform.h"
#include "game/backend/model/HalvServerDataCache.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/scenes/SceneNames.h"
#include "game/frame/screens/ScreenManager.h"
#include "game/frame/state/BallOutcome.h"
#include "game/match/cycle/GameOverTracker.h"
#include "game/match/cycle/ScoreTracker.h"
#include "game/match/room/MultiplayerMatchHandler.h"
#include "game/meta/economy/LivesManager.h"

namespace brix {
namespace {

using enum EventID;
using enum GameServerClient::EventCodes;
using proto::room::Table;
using ::testing::Contains;
using ::testing::ContainsRegex;
using ::testing::IsSupersetOf;

/// The local player has created a room, and a scripted opponent has joined it.
class TwoPlayerScreensTest : public MatchScreensTest {
protected:
    TwoPlayerScreensTest() {
        OpenMenu(kDashboardScene);
        GlobalVariables::SetGameMode(GameMode::Multiplayer);
        LivesManager::Instance()->refillAllLives();
        Model().trophies = 10;
        // The tag in the name must come out on screen as typed, which the bowler's clock test
        // checks.
        Model().matchMakingInfo.opponentName = "<b>Rival";
        Model().matchMakingInfo.opponentTrophy = "30";
        Room().StartMultiplayerGame();
        // Gives the room time to open, since the opponent reads its id as soon as its own link
        // does.
        game.Wait(0.2);
        opponent.socket = Services::Get<Network>().Connect("ws://relay/room", opponent, 1);
        game.Wait(0.2);
        game.beforeFrame.Add(this, [this] { opponent.Say(proto::room::Ping{}); });
    }

    static HalvServerDataCache& Model() { return *HalvServerDataCache::Insatnce; }
    static MultiplayerMatchHandler& Room() { return *MultiplayerMatchHandler::pInstance; }
    // The fixture refills the lives, so this starts at 0.
    static int LivesSpent() {
        return LivesManager::Instance()->getMaxNumberOfLives() - LivesManager::Instance()->getCurrentLives();
    }

    void OpenToss(bool won) {
        Model().matchMakingInfo.isMaster = won;
        ScreenManager::Instance->ChangeScreen(Screen::PostTossUI, ScreenType::Additive, true);
        game.Wait(0.6);
    }

    void Receive(GameServerClient::EventCodes code, proto::room::Value payload) {
        opponent.Say(proto::room::Raise{static_cast<int>(code), false, std::move(payload)});
        game.Wait(0.3);
    }

    void OpponentDecides(bool bats, int bowler = 0) {
        // The two flags are always opposites. Type 1 shows as SPIN and 0 as the fast bowler.
        Receive(READY_TOSS_DECISION, Table{{"IsBatting", bats}, {"IsBowling", !bats}, {"BowlerDataType", bowler}});
    }

    /// Up to the first ball, without a toss.
    void StartMatch(bool bats) {
        // These stand in for the toss and must be set before the scene loads, as the match and the
        // handshake below depend on who bats.
        GlobalVariables::IsLocalPlayerBatting = bats;
        GlobalVariables::isPrematchTransitionScreenCompleted = true;
        Scenes::Load(kMultiplayerMatchScene);
        game.Wait(1.2);
        OpponentGetsReady();
    }

    void OpponentGetsReady() {
        // The message depends on the opponent's role: as bowler it only says that it is ready, as
        // batter it confirms the ball and sends the score. That score is copied from the local
        // tracker, so both sides agree.
        if (GlobalVariables::IsLocalPlayerBatting) {
            Receive(READY_DELIVERY, Table{});
        } else {
            Receive(BOTH_READY_DELIVERY,
                    Table{{"interimTeamWickets", ScoreTracker::interimTeamWickets},
                          {"interimTeamRuns", ScoreTracker::interimTeamRuns},
                          {"interimOverallBallsCompleted", ScoreTracker::interimOverallBallsCompleted}});
        }
    }

    /// Each ball after its handshake.
    void Play(std::initializer_list<int> outcomes) {
        for (const int outcome : outcomes) {
            game.Wait(1);
            Bowl({outcome});
            // After the last wicket or a change of screen no ball is due, so the handshake is left
            // out. A test that goes on into a second innings must call OpponentGetsReady itself
            // before the next Play.
            if (Current() == Screen::HUD) OpponentGetsReady();
        }
    }

    Opponent opponent;
};

TEST_F(TwoPlayerScreensTest, TheTossWinnerWhoWaitsBatsAndEntersTheMatch) {
    OpenToss(true);
    // With the 0.6 seconds in OpenToss this is 9.6, still inside the time to choose; one second
    // later the choice has been made for the player.
    game.Wait(9);
    EXPECT_EQ(Count(TOSS_CHOOSE_PHASE1), 0);
    game.Wait(1);
    EXPECT_EQ(Count(TOSS_CHOOSE_PHASE1), 1);
    OpponentDecides(false, 1);
    // The repeated decision names the other bowler and must be ignored, so the type stays 1.
    OpponentDecides(false, 0);
    EXPECT_EQ(TextOf("BowlerChoice"), "SPIN");

    ASSERT_TRUE(game.WaitUntil([this] { return Count(EVENT_INNINGS_START) == 1; }, 8));
    EXPECT_EQ(Current(), Screen::HUD);
    EXPECT_TRUE(GlobalVariables::IsLocalPlayerBatting);
    EXPECT_TRUE(Room().GetIsMaster());
    EXPECT_EQ(GlobalVariables::GlobalBowlerType, 1);
    EXPECT_EQ(LivesSpent(), 1);
}

TEST_F(TwoPlayerScreensTest, TheTossLoserBowlsAfterADecisionThatCameBeforeHisScreen) {
    // Sent before the toss screen exists, so the decision has to be kept until the screen opens.
    OpponentDecides(true);
    OpenToss(false);
    game.Tap("SPIN");
    ASSERT_TRUE(Reaches(Screen::HUD, 6));
    EXPECT_FALSE(GlobalVariables::IsLocalPlayerBatting);
    EXPECT_FALSE(Room().GetIsMaster());
    EXPECT_EQ(GlobalVariables::GlobalBowlerType, 1);
}

TEST_F(TwoPlayerScreensTest, ALinkLostAfterTheTossCostsNoLife) {
    OpenToss(true);
    game.Tap("BOWL");
    game.Wait(11);
    EXPECT_EQ(Count(TOSS_CHOOSE_PHASE1), 2);
    // The room goes after the toss but before the match scene loads, so no life is taken, while
    // the full start in the first toss test costs one.
    Room().LeaveRoom();
    game.Wait(6);
    EXPECT_FALSE(Scenes::IsLoaded(kMultiplayerMatchScene));
    EXPECT_EQ(LivesSpent(), 0);
}

TEST_F(TwoPlayerScreensTest, TheBowlersClockRunsOnlyWhileTheBallIsAwaited) {
    GlobalVariables::GlobalBowlerType = 1;
    StartMatch(false);
    EXPECT_THAT(Texts(), Contains("Off Spinner"));
    EXPECT_THAT(Texts(), IsSupersetOf({"You", "<b>Rival", "Bowling", "Batting", "Runs 0 - 0", "RUNS", "BALLS LEFT"}));
    game.Wait(4.3);
    EXPECT_EQ(Count(EVENT_ON_DELIVERY_TIME_ENDED), 0);
    game.Wait(10);
    EXPECT_EQ(Count(EVENT_ON_DELIVERY_TIME_ENDED), 1);

    // In the first round the ball comes before the panels open, so six seconds add no timeout and
    // the count stays 1. In the second nothing comes and it rises to 2.
    for (const bool bowlsAtOnce : {true, false}) {
        HalvEventHandler::TriggerEvent(EVENT_BOTH_READY_DELIVERY);
        if (bowlsAtOnce) HalvEventHandler::TriggerEvent(EVENT_ON_BOWLING_INPUT_RECIEVED_FROM_OPPONENT);
        HalvEventHandler::TriggerEvent(EVENT_TRANSITION_SCREEN_DISABLE);
        game.Wait(6);
        EXPECT_EQ(Count(EVENT_ON_DELIVERY_TIME_ENDED), bowlsAtOnce ? 1 : 2);
    }
}

TEST_F(TwoPlayerScreensTest, TheNextBatterHearsAChoiceMadeBeforeHisPopupOpened) {
    StartMatch(false);
    Play({4, kOutcomeWicket});
    // Arrives while the HUD is still up; the next wicket opens the popup, which must already show
    // SPIN. The target is 4 + 1 = 5.
    Receive(BOWLER_TYPE, Table{{"BowlerDataType", 1}});
    Play({kOutcomeWicket});
    EXPECT_THAT(Texts(), IsSupersetOf({"Target to chase: 5", "SPIN", "4", "W"}));
    ASSERT_TRUE(Reaches(Screen::HUD, 2));
    EXPECT_TRUE(GlobalVariables::IsLocalPlayerBatting);
}

TEST_F(TwoPlayerScreensTest, ALateChoiceOfBowlerStandsAndTheResultReportsTheMatchOnce) {
    StartMatch(true);
    Play({6, 1, kOutcomeWicket, kOutcomeWicket});
    // Late but still in time, as the choice falls to FAST only after about ten seconds. The first
    // tap stands, so the event is raised once.
    game.Wait(8.6);
    game.Tap("SPIN");
    game.Tap("FAST");
    EXPECT_EQ(TextOf("BowlerChoice"), "SPIN");
    ASSERT_TRUE(Reaches(Screen::HUD, 3));
    EXPECT_EQ(Count(EVENT_UPDATE_BOWLER_TYPE), 1);

    Payload summary;
    ListenUntilDestroyed(this, EVENT_GAME_OVER, [&summary](const Payload& reported) { summary = reported; });
    // The innings ended away from the HUD, so Play sent no handshake for the first ball of this
    // one.
    OpponentGetsReady();
    Play({1, kOutcomeWicket, kOutcomeWicket});
    game.Wait(4);
    // 6 + 1 makes 7/2 against 1/2, and a single run takes the singular label. The win lifts the
    // local trophies from 10 to 12 and leaves the rival's 30 alone.
    EXPECT_THAT(Texts(), IsSupersetOf({"7/2", "1/2", "RUNS SCORED:", "RUN SCORED:", "12", "30", "WINNER"}));
    EXPECT_EQ(Count(EVENT_GAME_OVER), 1);
    EXPECT_EQ(summary["localPlayerRuns"].Get<int>(), 7);
    EXPECT_EQ(summary["localPlayerRunGiven"].Get<int>(), 1);
    EXPECT_EQ(summary["gameResult"].Get<GameResult>(), GameResult::WIN);
    EXPECT_TRUE(ScoreTracker::localPlayer.empty());
    EXPECT_THAT(Analytics(), ContainsRegex("\"bowling_type\": ?\"spin\""));

    game.Tap("CONTINUE");
    EXPECT_TRUE(Reaches(Screen::DashboardUi, 1));
}

/// Whether the panels between the balls hide the screen, wholly or in part.
bool Covers(const GameObject& overlay) {
    // One panel with any height left is enough, so a half-open overlay still counts as covering;
    // an inactive one never does.
    return overlay.IsActiveInHierarchy() && std::ranges::any_of(overlay.Children(), [](GameObject* panel) {
               return RectTransform::Of(*panel).sizeDelta.y > 0;
           });
}

// The panels close over the field between the balls, and no handshake will open them if the opponent has gone.
TEST_F(TwoPlayerScreensTest, AMatchForfeitedBetweenTheBallsShowsItsResultUncovered) {
    const struct {
        const char* name;
        bool bats;
        bool isInPause;  ///< ended before the panels begin to close
    } cases[] = {{"batting", true, false}, {"bowling", false, false}, {"in the pause", true, true}};
    for (const auto& [name, bats, isInPause] : cases) {
        SCOPED_TRACE(name);
        StartMatch(bats);
        game.Wait(1);
        const Ref<GameObject> panels = GameObject::Find("TransitionScreen");
        ASSERT_TRUE(panels);
        if (isInPause) {
            HalvEventHandler::TriggerEvent(EVENT_OUTCOME_UPDATE, PayloadTable{{"Outcome", 0}});
            game.Wait(1);
            HalvEventHandler::TriggerEvent(EVENT_END_OF_DELIVERY);
            // Bowl would wait half a second here, by which time the panels are closing; a tenth
            // ends the match before that.
            game.Wait(0.1);
            GameOverTracker::Instance->ForceEndGame(GameResult::WIN);
        } else {
            Bowl({0});
            EXPECT_TRUE(Covers(*panels));
            opponent.Say(proto::room::Leave{});
        }
        ASSERT_TRUE(Reaches(Screen::GameOver, 6));
        // Long enough for panels that close late to show themselves before the check.
        game.Wait(4);
        EXPECT_FALSE(Covers(*panels));
        EXPECT_THAT(Texts(), Contains("CONTINUE"));
        game.Tap("CONTINUE");
        ASSERT_TRUE(Reaches(Screen::DashboardUi, 3));

        OpenMenu(kDashboardScene);
        // The next round needs a fresh room and link. The fixture's ping looks up the socket at
        // each call, so it carries on over the new one.
        Room().StartMultiplayerGame();
        game.Wait(0.2);
        opponent.socket = Services::Get<Network>().Connect("ws://relay/room", opponent, 1);
        game.Wait(0.2);
    }
}

TEST_F(TwoPlayerScreensTest, NoChoiceOfBowlerMeansFastAndALevelScoreIsADraw) {
    StartMatch(true);
    Play({kOutcomeWicket, kOutcomeWicket});
    game.Wait(10.2);
    // No tap within the time gives FAST, and the analytics record it as no_input, apart from a
    // real choice.
    EXPECT_EQ(TextOf("BowlerChoice"), "FAST");
    ASSERT_TRUE(Reaches(Screen::HUD, 3));
    OpponentGetsReady();
    Play({kOutcomeWicket, kOutcomeWicket});
    game.Wait(4);
    // Both sides are out for 0, so each player's half shows the draw, and each gains one trophy:
    // 10 to 11 and 30 to 31.
    EXPECT_THAT(Texts(), Contains("DRAW !").Times(2));
    EXPECT_THAT(Texts(), IsSupersetOf({"11", "31"}));
    EXPECT_THAT(Analytics(), ContainsRegex("\"bowling_type\": ?\"no_input\""));
}

}  // namespace
}  // namespace brix

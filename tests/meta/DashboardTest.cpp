/*
 * Plays the whole game against a scripted backend: a saved player signs in, goes to the dashboard
 * and is steered by taps on visible labels, while single kinds of request are refused or left
 * unanswered. Tests change the cached player data in place and then reopen the dashboard, since it
 * takes up such changes when it opens. A request left in silence can be answered later by hand,
 * which lets a reply arrive after its screen has gone. Errors that the engine has collected fail
 * the test at the end, so each test also checks that nothing was reported on the way.
 */
#include <gmock/gmock.h>

#include "../backend/ScriptedBackend.h"
#include "engine/assets/Assets.h"
#include "engine/core/Diagnostics.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/device/Files.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/CanvasQuery.h"
#include "game/backend/model/HalvServerDataCache.h"
#include "game/frame/events/HalvEventHandler.h"
#include "game/frame/screens/ScreenManager.h"
#include "game/frame/startup/ProjectSetting.h"
#include "game/frame/state/GlobalVariables.h"
#include "game/match/room/MultiplayerMatchHandler.h"
#include "game/match/screens/Anim_manager.h"
#include "game/meta/dashboard/DashboardUi.h"
#include "game/meta/economy/LivesManager.h"
#include "game/meta/jerseys/JerseyHandlerGeneric.h"
#include "game/meta/leagues/LeaderboardUi.h"
#include "game/meta/leagues/rows/LeaderboardItem.h"
#include "game/meta/quests/QuestServerHandler.h"
#include "game/meta/quests/QuestTracker.h"
#include "proto/league.pb.h"
#include "proto/match.pb.h"
#include "proto/quest.pb.h"
#include "support/EngineTest.h"
#include "support/SavedGame.h"

namespace brix {
namespace {

using enum ScriptedBackend::Fault;
using enum MvpTutorialStep;
using observe::ScreenName;
using observe::ShowsText;

/// The real dashboard of a player who has finished its tutorial, against a backend that can be made to fail.
class Dashboard : public ::testing::Test {
protected:
    // The save and the playtest both start from this moment, so no game time lies between saving
    // and playing.
    static constexpr double kClock = 1'800'000'000;

    void SetUp() override {
        // Must be written before the game is built, because the playtest opens the same player
        // folder.
        SaveGameWithMultiplayerOpen(folder.Path() + "/player", kClock);
        backend.options = {.dataDir = folder.Path() + "/server",
                           .questTable = Assets::Path("quests.json"),
                           .clocks = {.wall = Time::WallClock, .steady = Time::RealNow}};
        game.emplace(PlaytestOptions{
            .dataDir = folder.Path() + "/player", .offline = true, .startClock = kClock, .frame = 0.05});
        // The playtest starts offline. The scripted network is put in place before the session is
        // told that it can be reached, so that signing in already goes to this backend.
        Services::Provide<Network>(backend.Start());
        game->GetSession().SetNetworkReachable(true);
        // Marks the check for league news as done, so that the dashboard opens without an
        // announcement. Tests that want the news set it back to false.
        GlobalVariables::isLeaderboardLeagueChecked = true;
        Tap("Sign in");
        // A fatal failure here leaves SetUp and skips the test body, but TearDown still runs.
        ASSERT_TRUE(Reaches("Home"));
        game->Wait(3);
        Player().modeProgressionContainer.UpdateMvpOnboardingDataToServer(Step8);
        Tap("Multiplayer");
        ASSERT_TRUE(Reaches("DashboardUi"));
        game->Wait(3);
    }

    void TearDown() override {
        // The game goes first, so that errors raised while it shuts down are collected below as
        // well.
        game.reset();
        for (const std::string& error : Diagnostics::TakeErrors()) ADD_FAILURE() << "engine error: " << error;
    }

    static HalvServerDataCache& Player() { return *HalvServerDataCache::Insatnce; }
    // Returns a reference, so a test can both put the tutorial at a step and read where the game
    // has moved it.
    static MvpTutorialStep& Step() {
        return Player().modeProgressionContainer.onbaordingProgression.currentMvpTutorialStep;
    }
    static bool CanTap(std::string_view control) { return FindTapPoint(control).point.has_value(); }

    bool Reaches(std::string_view screen, double seconds = 30) {
        return game->WaitUntil([screen] { return ScreenName() == screen; }, seconds);
    }

    // Waits up to 30 seconds for the control and lets the screen settle before and after the tap.
    // When the time runs out the tap is tried all the same. Tests about quick taps call the game's
    // own Tap instead, which skips these pauses.
    void Tap(std::string_view control) {
        game->WaitUntil([control] { return CanTap(control); }, 30);
        game->Wait(0.6);
        game->Tap(control);
        game->Wait(0.2);
    }

    // Builds the dashboard anew from the cached player data. Another screen may lie on top
    // afterwards, as when there is news to announce, so callers check the screen name themselves.
    void Reopen() {
        ScreenManager::Instance->RemoveAllScreens();
        game->Step();
        ScreenManager::Instance->ChangeScreen(Screen::DashboardUi, ScreenType::Replace, true);
        game->Wait(3);
    }

    /// Reports a lost match, which finishes the day's first quest and wins no trophy.
    void FinishFirstQuest() {
        // The result is booked into the quests before the report is sent, and the reopened
        // dashboard then offers the reward.
        QuestTracker::pInstance->GameEndCallback(GameResult::LOSS);
        QuestServerHandler::RequestGameOver();
        game->Wait(0.5);
        Reopen();
    }

    int TimesSent(ApiEventID event) const { return static_cast<int>(std::ranges::count(backend.Events(), event)); }

    /// Answers the latest request of a kind that the backend has kept silent on.
    void Answer(ApiEventID event, const google::protobuf::MessageLite& record) {
        // Searching from the back finds the newest request. The reply carries its id, which ties
        // the answer to that request and not to an earlier one of the same kind.
        const auto request = std::ranges::find(backend.requests.rbegin(), backend.requests.rend(),
                                               static_cast<int>(event), &proto::GatewayRequest::eventid);
        // Stops before the end iterator is dereferenced below. It leaves only this helper, so the
        // calling test goes on after the failure.
        ASSERT_NE(request, backend.requests.rend());
        proto::GatewayResponse reply;
        reply.set_requestid(request->requestid());
        reply.set_status(true);
        reply.set_message(record.SerializeAsString());
        backend.Deliver(reply);
    }

    // Reads the first row, which tells the player's own trophies only while he is the one ranked
    // there.
    static int TrophiesOnTheBoard() {
        return GameObject::Find("MiniLeaderboard")->Get<LeaderboardUi>()->leaderboardItems[0]->GetTrophies();
    }

    /// Answers the search, so late that the room gets its least time, with an opponent whose room never answers.
    void FindOpponent(const std::string& jersey) {
        backend.faults[ApiEventID::REQUEST_MATCHMAKING] = StaysSilent;
        Tap("Play");
        game->Wait(2);
        // Adds 17 seconds to the 2 already waited, so the answer comes about 19 seconds into the
        // search, shortly before it would time out.
        game->AdvanceWallClock(17);
        proto::ResponseMatchMakingProto match;
        match.set_ismatchfound(true);
        match.set_roomid("room");
        match.mutable_protoplayershortinfo()->set_name("Rival");
        match.mutable_protoplayershortinfo()->set_jersy(jersey);
        // Deliberately malformed, so the tests that use this opponent also show that the match
        // goes on without his details.
        match.mutable_protoplayershortinfo()->set_matchopponentinfo("{not json");
        Answer(ApiEventID::REQUEST_MATCHMAKING, match);
        // Has to happen before the wait below, in which the game tries to enter the room.
        backend.onConnect.reset();
        game->Wait(0.5);
    }

    // Members are destroyed in reverse order: the game, then the backend, then the folder in which
    // both keep their data. The game is optional because it can be built only after the save
    // exists.
    TempFolder folder;
    ScriptedBackend backend;
    std::optional<Playtest> game;
};

TEST_F(Dashboard, OpensHoweverSoonAfterTheMapHasAppeared) {
    Tap("Career");
    ASSERT_TRUE(game->WaitUntil([] { return CanTap("Multiplayer"); }, 30));
    // Tapped directly, because the pause in Tap would hide a fault that shows only in the first
    // moment.
    game->Tap("Multiplayer");
    EXPECT_TRUE(Reaches("DashboardUi"));
}

TEST_F(Dashboard, PlayNeedsEnergyOnlyAfterTheFirstThreeMatches) {
    while (LivesManager::Instance()->canLooseLife()) LivesManager::Instance()->looseOneLife();
    Player().GetResponsePlayerStats().matches_Completed = "3";
    Tap("Play");
    EXPECT_EQ(ScreenName(), "OutOfResource");

    Tap("Close");
    // With two matches completed the next one is the third and still free, although the loop above
    // has used up the lives.
    Player().GetResponsePlayerStats().matches_Completed = "2";
    Tap("Play");
    EXPECT_EQ(ScreenName(), "Matchmaking");
}

TEST_F(Dashboard, AnnouncesWhatHasChangedSinceTheLastMatch) {
    // The current season and week are both 1 below. The first and fourth cases differ only in the
    // reward, which shows that a reward goes before a new league. A last season of 0 means that
    // one has ended since, -1 that none was played, and 1 with week 0 that only the week has
    // changed.
    const struct {
        const char* promotionReward;
        int lastSeason;
        int lastWeek;
        const char* screen;
    } cases[] = {{"6", 1, 0, "LeaguePromotionReward"},
                 {"-1", 0, 1, "SeasonEnded"},
                 {"-1", -1, -1, "NewSeasonStarted"},
                 {"-1", 1, 0, "NewLeagueStarted"},
                 {"-1", 1, 1, "DashboardUi"}};
    for (const auto& [promotionReward, lastSeason, lastWeek, screen] : cases) {
        Player().leaguePromotionRewardInfo = {1, promotionReward, "-1"};
        SeasonInfo& season = Player().seasonInfo;
        season.currentSeasonId = season.currentWeek = 1;
        season.lastTimePlayedSeasonId = lastSeason;
        season.lastTimePlayedWeekId = lastWeek;
        // Armed once for each case. The second Reopen leaves the flag as the first has set it, so
        // the same news must not come again.
        GlobalVariables::isLeaderboardLeagueChecked = false;
        Reopen();
        EXPECT_EQ(ScreenName(), screen);
        Reopen();
        EXPECT_EQ(ScreenName(), "DashboardUi") << "once a run";
    }
}

TEST_F(Dashboard, TheCoachAsksForTheSecondMatchOnlyAfterTheNews) {
    Step() = Step5;
    Player().leaguePromotionRewardInfo = {1, "1", "-1"};
    SeasonInfo& season = Player().seasonInfo;
    season.lastTimePlayedSeasonId = season.currentSeasonId;
    // The old value becomes the last week played and the current week moves on: from week 1 that
    // gives last 1 and current 2, within the same season.
    season.lastTimePlayedWeekId = season.currentWeek++;
    GlobalVariables::isLeaderboardLeagueChecked = false;
    Reopen();
    ASSERT_EQ(ScreenName(), "LeaguePromotionReward");
    Tap("Claim");
    Tap("Continue");
    game->Wait(2);
    EXPECT_TRUE(ShowsText("another match"));
}

TEST_F(Dashboard, TheCoachAsksForAClaimOnlyWhenThereIsOneToMake) {
    Step() = Step3;
    // No quest is finished yet, so opening the dashboard skips the step that asks for a claim.
    Reopen();
    EXPECT_EQ(Step(), Step4);

    Step() = Step3;
    // Now a reward is waiting, so the same step holds and keeps the other controls locked until it
    // is collected.
    FinishFirstQuest();
    EXPECT_EQ(Step(), Step3);
    EXPECT_FALSE(CanTap("Play"));
    EXPECT_FALSE(CanTap("Settings"));
    Tap("Collect");
    EXPECT_EQ(Step(), Step4);
}

TEST_F(Dashboard, AClaimIsUndoneByARefusalButNotByATimeOut) {
    FinishFirstQuest();
    Player().questSystemDataContainer.questInfo.dailyQuest.Streak = 3;
    const auto& quest = *Player().questSystemDataContainer.GetDailyQuestList()[0];
    // Both an outright refusal and an empty answer must take the trophies back. The next tap on
    // Collect also proves that the button has returned.
    for (const auto fault : {Refuses, SendsNothingInside}) {
        backend.faults[ApiEventID::CLAIM_QUEST_INFO] = fault;
        Tap("Collect");
        game->Wait(3);
        EXPECT_EQ(Player().trophies, 0);
        EXPECT_EQ(TrophiesOnTheBoard(), 0);
        EXPECT_FALSE(quest.IsRewardCollected);
    }

    backend.faults[ApiEventID::CLAIM_QUEST_INFO] = StaysSilent;
    Tap("Collect");
    game->Wait(10);
    EXPECT_EQ(Player().trophies, 6);
    EXPECT_EQ(TrophiesOnTheBoard(), 6);
    // Index 2 is the third claim, after the two that were refused. The sum sent must equal the one
    // shown to the player.
    EXPECT_EQ(backend.Sent<proto::RequestClaimQuest>(ApiEventID::CLAIM_QUEST_INFO).at(2).rewardedtrophies(), 6);
    EXPECT_FALSE(ShowsText("Collect"));
    // A collected quest moves to the last of four places, index 3 from 0. The lower y shows that
    // the layout has followed the new order.
    EXPECT_EQ(GameObject::Find("Quest1")->SiblingIndex(), 3);
    EXPECT_LT(GameObject::Find("Quest1")->Position().y, GameObject::Find("Quest4")->Position().y);
}

TEST_F(Dashboard, TheWeeklyRewardIgnoresTheStreak) {
    QuestDataContainer& quests = Player().questSystemDataContainer;
    // The streak is set as in the daily test, so the reward of 100 would change if it counted here
    // too.
    quests.questInfo.dailyQuest.Streak = 3;
    quests.GetWeeklyQuest()->IncCurrentCount(2);
    backend.faults[ApiEventID::CLAIM_QUEST_INFO] = StaysSilent;
    Reopen();
    Tap("Collect");
    const auto claim = backend.Sent<proto::RequestClaimQuest>(ApiEventID::CLAIM_QUEST_INFO).at(0);
    EXPECT_TRUE(claim.isitweeklyquest());
    EXPECT_EQ(claim.rewardedtrophies(), 100);
    // The new screen knows only the cache, so the claim must have been recorded there and not just
    // on the old button.
    Reopen();
    EXPECT_FALSE(ShowsText("Collect"));
}

TEST_F(Dashboard, AClaimIsAnsweredAfterThePlayerHasLeft) {
    FinishFirstQuest();
    backend.faults[ApiEventID::CLAIM_QUEST_INFO] = StaysSilent;
    Tap("Collect");
    proto::GatewayResponse refusal;
    // Taken before leaving, while the claim is still the last request. The status is never set and
    // so stays false, which makes the reply a refusal.
    refusal.set_requestid(backend.requests.back().requestid());
    Tap("Play");
    backend.Deliver(refusal);
    Tap("Back");
    game->Wait(3);
    EXPECT_EQ(Player().trophies, 0);
    EXPECT_TRUE(CanTap("Collect"));

    const auto isReported = [] {
        const std::string analytics = Files::Read(Files::InDataFolder("analytics.jsonl")).value();
        // The pattern cannot cross a line break, so both parts must belong to the same logged
        // event.
        return ::testing::Value(analytics, ::testing::ContainsRegex("\"collect_daily_quest\"[^\n]*q33_e"));
    };
    Tap("Collect");
    Tap("Play");
    // Nothing is logged while the claim is unanswered. The report has to follow the grant, even on
    // another screen.
    EXPECT_FALSE(isReported());
    proto::ResponseClaimQuest grant;
    grant.set_isclaimquestsuccessfull(true);
    Answer(ApiEventID::CLAIM_QUEST_INFO, grant);
    game->Wait(0.5);
    EXPECT_TRUE(isReported());
}

TEST_F(Dashboard, ABoardThatComesAfterItsScreenHasClosedIsKept) {
    backend.faults = {{ApiEventID::LEADERBOARD, StaysSilent}, {ApiEventID::REQUEST_TOP_10_LEADERBOARD, StaysSilent}};
    Tap("Leaderboard");
    Tap("Back");
    proto::ProtoBigLeaderboardInfo league;
    league.add_topranks()->set_name("Leader");
    Answer(ApiEventID::LEADERBOARD, league);

    Tap("Top 10");
    Tap("Close");
    proto::Top10LeaderboardProto topTen;
    topTen.add_topranks()->set_name("Champion");
    Answer(ApiEventID::REQUEST_TOP_10_LEADERBOARD, topTen);

    game->Wait(7);
    LeaderBoardDataContainer& boards = Player().leaderBoardDataContainer;
    EXPECT_EQ(boards.GetMyLeagueLeaderboard().TopRanks.at(0).Name, "Leader");
    EXPECT_EQ(boards.GetTop10Leaderboard().TopRanks.at(0).Name, "Champion");
}

TEST_F(Dashboard, WithoutQuestsItStillOpensAndReportsAMatch) {
    proto::PrototQuestInfo record;
    // No quest set has this id, so the record yields no quests at all.
    record.mutable_dailyquest()->set_setid(99);
    Player().questSystemDataContainer.QuestSystemInit(record);
    // There is no quest to finish here. The call serves to report the match and to reopen the
    // dashboard with empty slots.
    FinishFirstQuest();
    EXPECT_EQ(TimesSent(ApiEventID::REQUEST_GAME_OVER), 1);
    EXPECT_FALSE(GameObject::Find("Quest1")->IsActiveSelf());
    EXPECT_TRUE(CanTap("Play"));
}

TEST_F(Dashboard, ALoneSearchCanBeRepeatedOrGivenUp) {
    Tap("Play");
    // Back follows 0.2 seconds after Play, before the search has been sent, and it must not be
    // sent later either.
    game->Tap("Back");
    game->Wait(2);
    EXPECT_EQ(TimesSent(ApiEventID::REQUEST_MATCHMAKING), 0);

    backend.faults[ApiEventID::REQUEST_MATCHMAKING] = Refuses;
    Tap("Play");
    Tap("Wait");
    // One request came from Play and one from Wait, which repeats the refused search.
    EXPECT_EQ(TimesSent(ApiEventID::REQUEST_MATCHMAKING), 2);
    Tap("Go Back");
    EXPECT_EQ(ScreenName(), "DashboardUi");

    backend.faults[ApiEventID::REQUEST_MATCHMAKING] = StaysSilent;
    Tap("Play");
    game->Wait(25);
    Tap("Back");
    EXPECT_EQ(ScreenName(), "DashboardUi") << "after a time-out";
}

TEST_F(Dashboard, TheSearchObeysKeysOnlyInADevelopmentBuild) {
    backend.faults[ApiEventID::REQUEST_MATCHMAKING] = Refuses;
    Tap("Play");
    game->Wait(2);
    // The ordinary build goes first, because the keys bring up an opponent in the second pass and
    // leave no failed search to test.
    for (const bool isDevelopment : {false, true}) {
        ProjectSetting::enableDebugDefine = isDevelopment;
        game->Run("key Space");
        game->Run("key V");
        game->Wait(0.5);
        EXPECT_EQ(ShowsText("NO OPPONENT FOUND"), !isDevelopment);
        EXPECT_EQ(ShowsText("Opponent Found"), isDevelopment);
    }
}

TEST_F(Dashboard, ASearchEndsWithItsScreen) {
    Tap("Play");
    game->Wait(2);
    MultiplayerMatchHandler::pInstance->IsGameStarted = true;
    Reopen();
    EXPECT_EQ(TimesSent(ApiEventID::REQUEST_CANCEL_MATCHMAKING), 1);
    EXPECT_FALSE(MultiplayerMatchHandler::pInstance->IsGameStarted);

    FindOpponent("7");
    Reopen();
    // Counted after reopening, so the requests of the new dashboard are not taken for an answer to
    // the late connection.
    const std::size_t sent = backend.requests.size();
    backend.Deliver({0, LinkEvent::Kind::Opened});
    game->Wait(0.5);
    EXPECT_EQ(backend.requests.size(), sent) << "the room is no longer wanted";
}

TEST_F(Dashboard, AnOpponentWhoNeverEntersTheRoomCountsAsNotFound) {
    FindOpponent("7");
    EXPECT_FALSE(CanTap("Back"));
    const auto opponent = GameObject::Find("RivalFigures(Clone)")->Get<Anim_manager>()->GetOpponentObj();
    const auto outfit = opponent->Get<JerseyHandlerGeneric>()->batsmanOutfit.skinnedMeshRenderer;
    EXPECT_EQ(outfit->SharedMaterial().texture.key, "jersey_7");

    // Encloses the time limit of the room: 0.5 seconds in FindOpponent and 4 here make 4.5, when
    // the game still waits. Another 1.5 make 6, when it has given up.
    game->Wait(4);
    EXPECT_FALSE(ShowsText("NO OPPONENT FOUND"));
    game->Wait(1.5);
    EXPECT_TRUE(CanTap("Wait"));
}

TEST_F(Dashboard, TheTossDoesNotOpenOnceTheOpponentHasLeft) {
    FindOpponent("");
    // Raised by hand, since the room itself never answers.
    HalvEventHandler::TriggerEvent(EventID::EVENT_PHOTON_ALL_PLAYERS_JOINED);
    game->Wait(4);
    EXPECT_TRUE(ShowsText("Rival"));
    HalvEventHandler::TriggerEvent(EventID::EVENT_PHOTON_OPPONENT_LEFT_ROOM);
    game->Wait(2.5);
    // The result of the toss still appears, but the popup is on top, and the dashboard returns
    // within 2 seconds without a tap.
    EXPECT_TRUE(ShowsText("OPPONENT WON THE TOSS"));
    EXPECT_EQ(ScreenName(), "DisconnectionPopup");
    EXPECT_TRUE(Reaches("DashboardUi", 2));
}

}  // namespace
}  // namespace brix

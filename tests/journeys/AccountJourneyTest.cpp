/*
 * Plays the game against a real server through taps on its screens, to check signing in and out,
 * maintenance and broken connections. The fixture's constructor saves a game with multiplayer
 * open, starts both sides and signs in, so each test begins on the dashboard. Restart begins a new
 * game and server over the same folders, while Await and Tap hold a test until a control can be
 * tapped. Tests break the exchange through the backend's faults and onConnect; faults stay set
 * through a Restart, but onConnect is put back by it.
 */
#include <gmock/gmock.h>

#include "../backend/ScriptedBackend.h"
#include "Journey.h"
#include "engine/assets/Assets.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/device/Files.h"
#include "engine/ui/CanvasQuery.h"
#include "game/backend/gateway/ApiConfig.h"
#include "game/backend/model/HalvServerDataCache.h"
#include "game/frame/scenes/SceneNames.h"
#include "game/frame/startup/ProjectSetting.h"
#include "support/SavedGame.h"

namespace brix {
namespace {

using enum ApiEventID;
using Fault = ScriptedBackend::Fault;

// Seconds of game time. It is the limit for a wait, and in some tests also the time given to an
// unwanted message to turn up.
constexpr double kPatience = 60;
constexpr char kEntry[] = "Multiplayer";

/// A player who has just opened multiplayer for the first time, and stands on the dashboard. The server is the real
/// one, behind a wire that can be broken.
class AccountJourney : public Journey {
protected:
    AccountJourney() {
        // The network comes from Restart, which provides the scripted backend once the new game is
        // there.
        options.offline = true;
        options.frame = 0.05;
        // The server keeps its data in the test's own folder, so accounts outlast a Restart, and
        // even a removal of the player's saves.
        backend.options = {.dataDir = dataFolder.Path() + "/server",
                           .questTable = Assets::Path("quests.json"),
                           .clocks = {.wall = Time::WallClock, .steady = Time::RealNow}};
        SaveGameWithMultiplayerOpen(options.dataDir, options.startClock);
        Restart();
        Tap("Sign in");
        Tap(kEntry);
        Await("Play");
    }

    // The game has to end here, while the backend still exists: the backend is destroyed right
    // after this body, before the base class.
    ~AccountJourney() override { Quit(); }

    /// The server too.
    void Restart(bool online = true) {
        Quit();
        // What a new process would not remember.
        GlobalVariables::IsPlayerInAuthPage = GlobalVariables::ismaintainenceOn = false;
        ApiConfig::RelationshipId = 0;
        // Undoes what a test did to the link, so that the first connection after a restart opens
        // unless a fault says otherwise.
        backend.onConnect = {0, LinkEvent::Kind::Opened};
        Game();
        Services::Provide<Network>(backend.Start());
        Game().GetSession().SetNetworkReachable(online);
    }

    void Await(const char* control) {
        if (Game().WaitUntil([control] { return FindTapPoint(control).point.has_value(); }, kPatience)) return;
        // Throws instead of recording a failure, so that the test stops here even from within a
        // nested call or the constructor.
        throw std::runtime_error(FindTapPoint(control).error + " in " + observe::SceneName());
    }

    // The half second on either side gives the screens time to settle. It also keeps two calls at
    // least a second apart, so tests that need quicker fingers call Game().Tap themselves.
    void Tap(const char* control) {
        Await(control);
        Game().Wait(0.5);
        Game().Tap(control);
        Game().Wait(0.5);
    }

    /// Past the coach, who would insist on a match.
    void FinishCoaching() {
        HalvServerDataCache::Insatnce->modeProgressionContainer.UpdateMvpOnboardingDataToServer(MvpTutorialStep::Step8);
        // The update needs time to reach the server, because the restart that follows ends the
        // game that sends it.
        Game().Wait(1);
        Restart();
        Await("Play");
    }

    ScriptedBackend backend;
};

TEST_F(AccountJourney, ALevelWonOfflineReachesTheServerAndComesBackOnAFreshInstall) {
    EXPECT_THAT(backend.Events(), testing::IsSupersetOf({AUTH, MIGRATION, PLAYER_INFORMATION, INVENTORY_ITEMS}));
    Restart(false);
    Do("career 9");
    const observe::Progress won = observe::CurrentProgress();
    // With the network out of reach, playing the level must not have led to any request.
    EXPECT_THAT(backend.requests, testing::IsEmpty());

    // The progress made offline goes to the server during this start. The dashboard must show
    // before the game is quit.
    Restart();
    Await("Play");
    EXPECT_EQ(observe::SceneName(), kDashboardScene);

    Quit();
    // Both of the player's saves go, after Quit so that the game cannot write them again. The
    // server's folder stays, so the stars and coins found below must have come from there.
    for (const char* save : {"/preferences.json", "/PlayerData.dat"}) Files::Remove(options.dataDir + save);
    Restart();
    Tap("Sign in");
    Tap("Accept");
    Await("Play");
    EXPECT_EQ(observe::CurrentProgress().stars, won.stars);
    EXPECT_EQ(observe::CurrentProgress().coins, won.coins);
}

TEST_F(AccountJourney, AFaultAtAnyStepLeadsToTheMapAndFromThereToThePrompt) {
    // Six events with three faults each make eighteen rounds, and the trace names the round that
    // fails.
    for (const ApiEventID step :
         {MAINTAINENCE, CHECK_ACOUNT_EXIST_NEW, AUTH, MIGRATION, PLAYER_INFORMATION, INVENTORY_ITEMS}) {
        for (const Fault fault : {Fault::Refuses, Fault::StaysSilent, Fault::Dies}) {
            SCOPED_TRACE(testing::Message()
                         << "event " << static_cast<int>(step) << ", fault " << static_cast<int>(fault));
            // Set before the restart, so that the sign-in which follows runs into it.
            backend.faults = {{step, fault}};
            Restart();
            Await(kEntry);
            // The connection may open again but the fault remains. The second attempt must
            // therefore end at the prompt, after the career has been offered and chosen.
            backend.onConnect = {0, LinkEvent::Kind::Opened};
            Tap(kEntry);
            Tap("Play Career");
            Tap(kEntry);
            Await("Retry");

            // With the cause removed, the same prompt must lead on to the dashboard, with no
            // restart.
            backend.faults.clear();
            backend.onConnect = {0, LinkEvent::Kind::Opened};
            Tap("Retry");
            Await("Play");
            EXPECT_EQ(observe::SceneName(), kDashboardScene);
        }
    }
}

TEST_F(AccountJourney, AServerThatDiesUnderTheDashboardLeavesBothWaysOpen) {
    FinishCoaching();
    backend.Die();
    Tap("Play");
    // Nothing has let the link open again yet, so this retry fails and the prompt has to come
    // back. The one after onConnect is set succeeds.
    Tap("Retry");
    Await("Retry");
    backend.onConnect = {0, LinkEvent::Kind::Opened};
    Tap("Retry");
    Await("Leaderboard");

    backend.Die();
    Tap("Play");
    Tap("Play Career");
    Await(kEntry);
    // A late answer from the dead connection has a whole minute to show itself over the map.
    Game().Wait(kPatience);
    EXPECT_FALSE(observe::ShowsText("No Connection"));
}

TEST_F(AccountJourney, ASearchThatTheServerNeverAnswersCanBeLeft) {
    FinishCoaching();
    for (const Fault fault : {Fault::StaysSilent, Fault::Dies}) {
        backend.faults = {{REQUEST_MATCHMAKING, fault}};
        Tap("Play");
        // The search gets no answer for a minute, and Back must still work. The second fault then
        // starts from the screen that Back leads to.
        Game().Wait(kPatience);
        Tap("Back");
    }
}

TEST_F(AccountJourney, MaintenanceLeavesTheCareerAndAnOldVersionOnlyTheUpdate) {
    // Maintenance ends ten minutes from the game's own time, which "clock 600" below moves past.
    // Until then Play Offline must be offered both at the start and from the map.
    backend.options.maintenanceUntil = static_cast<std::int64_t>(Game().WallClock()) + 600;
    Restart();
    Tap("Play Offline");
    Tap(kEntry);
    Tap("Play Offline");
    Do("clock 600");
    Tap(kEntry);
    Await("Play");

    // One above the running version, so the game is too old whatever its number is.
    backend.options.minVersion = ProjectSetting::BundleVersionCode + 1;
    Restart();
    Tap("Update");
    // The prompt must still be there a minute after it was tapped.
    Game().Wait(kPatience);
    Await("Update");
}

TEST_F(AccountJourney, SigningOutLeadsToTheMapWhetherOrNotTheServerAnswers) {
    FinishCoaching();
    const auto signOut = [this] {
        // Cancel comes first, to show that it leaves the player signed in with the way to sign out
        // still open.
        for (const char* control : {"Settings", "Sign out", "Cancel", "Sign out", "Yes"}) Tap(control);
    };
    signOut();
    Tap("Skip");
    Tap(kEntry);
    Tap("Sign in");
    Await("Play");

    // This time the server refuses the first exchange after the sign-out, and the map must show
    // all the same, with no message over it.
    backend.faults = {{MAINTAINENCE, Fault::Refuses}};
    signOut();
    Await(kEntry);
    EXPECT_FALSE(observe::ShowsText("No Connection"));
}

TEST_F(AccountJourney, AMatchBegunAsSoonAsTheMapShowsAfterASignOutIsLeftToBePlayed) {
    FinishCoaching();
    // A free level starts at once, one that costs a life a moment later.
    for (const char* level : {"Level6", "Level9"}) {
        SCOPED_TRACE(level);
        Tap("Settings");
        Tap("Sign out");
        Await("Yes");
        Game().Tap("Yes");
        // Quicker than the map settles, when it would offer the signed-out player the way back in.
        Await(level);
        Game().Tap(level);
        Await("Play");
        Game().Tap("Play");
        ASSERT_TRUE(Game().WaitUntil([] { return observe::SceneName() == kCricketSimScene; }, kPatience));
        // Time for a late prompt to appear over the match.
        Game().Wait(2);
        const bool isOffered = FindTapPoint("Skip").point.has_value();
        // A prompt that did come is put away before the failure is recorded, so that the rest of
        // the round can still reach the Pause button.
        if (isOffered) Game().Tap("Skip");
        EXPECT_FALSE(isOffered) << "the way back in was offered over the match";
        Tap("Pause");
        Tap("LEVEL SELECT");
        // Signs in again, as the next round begins with a sign-out.
        Tap(kEntry);
        Tap("Sign in");
        Await("Play");
    }
}

TEST_F(AccountJourney, ASignInSkippedBeforeItsAnswerLeavesTheMapFree) {
    FinishCoaching();
    for (const char* control : {"Settings", "Sign out", "Yes", "Skip"}) Tap(control);
    // The prompt comes again before the skip has let the connection go, but past the map's guard against a double tap.
    Game().Tap(kEntry);
    Await("Skip");
    Game().Wait(0.3);
    Game().Tap("Skip");
    Game().Wait(0.1);
    Game().Tap(kEntry);
    Await("Sign in");
    // The skip lands in the same frame as the sign-in is let go, before the sign-in service answers.
    const Vector2 signIn = *FindTapPoint("Sign in").point;
    const Vector2 skip = *FindTapPoint("Skip").point;
    Game().Down(0, signIn);
    Game().Step();
    // Finger 0 lets go of Sign in and finger 1 goes down on Skip with no step between, so the game
    // meets both in one frame. The skip then takes effect when finger 1 is lifted.
    Game().Up(0);
    Game().Down(1, skip);
    Game().Step();
    Game().Up(1);
    // The sign-in service may answer within this time. Its answer must not keep the map from
    // opening the prompt again.
    Game().Wait(5);
    Tap(kEntry);
    Tap("Sign in");
    Await("Play");
}

}  // namespace
}  // namespace brix

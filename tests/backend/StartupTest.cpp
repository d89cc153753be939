/*
 * Plays the game's start against the scripted backend, from the first request to the scene where
 * the player ends up. The main menu scene is the career map, reached without an account, and the
 * dashboard is where a completed sign-in leads. Tests set faults, server options or the sign-in
 * kit, launch, tap through the prompts, and compare the scene, the visible texts and the request
 * log. The log covers everything since the latest launch, so expected lists and counts include
 * requests from earlier steps of the same run.
 */
#include "BackendTest.h"
#include "engine/core/Services.h"
#include "engine/device/Preferences.h"
#include "engine/kits/SignInKit.h"
#include "engine/scene/Scenes.h"
#include "game/backend/model/HalvServerDataCache.h"
#include "game/backend/session/AccountLoginManager.h"
#include "game/backend/session/MinimiseTimer.h"
#include "game/frame/loading/LoadingScreenUi.h"
#include "game/frame/scenes/PersistentSceneManager.h"
#include "game/frame/scenes/SceneNames.h"
#include "game/frame/startup/ProjectSetting.h"
#include "game/frame/state/GlobalVariables.h"
#include "game/meta/economy/StoreManager.h"
#include "playtest/Observations.h"
#include "proto/account.pb.h"

namespace brix {
namespace {

using enum ApiEventID;
using Fault = ScriptedBackend::Fault;
using testing::ElementsAre;
using testing::IsEmpty;

using Startup = BackendTest;

TEST_F(Startup, NewPlayerGetsHisAccountFromTheCareerMapAndLaterStartsOnTheDashboard) {
    LaunchAsNewPlayer();
    // A new player's start asks only about maintenance and the account; signing in waits until he
    // opens multiplayer.
    EXPECT_THAT(backend.Events(), ElementsAre(MAINTAINENCE, CHECK_ACOUNT_EXIST_NEW));
    EXPECT_EQ(Coins(), 100);

    WinLevels(8, 1);
    OpenMultiplayer();
    ASSERT_TRUE(Reaches(kDashboardScene));
    // The first two events are still those of the launch. The order of the account requests is
    // left open here.
    EXPECT_THAT(backend.Events(),
                testing::UnorderedElementsAre(MAINTAINENCE, CHECK_ACOUNT_EXIST_NEW, AUTH, MIGRATION, UPDATE_COUNTRY,
                                              PLAYER_INFORMATION, UPDATE_NAME, INVENTORY_ITEMS));
    const int rid = HalvServerDataCache::Insatnce->rid;
    EXPECT_EQ(backend.requests.back().relationshipid(), rid);
    EXPECT_EQ(Preferences::GetString("SignInStatus").find("PlayerID"), std::string::npos);
    HalvServerDataCache::Insatnce->modeProgressionContainer.UpdateMvpOnboardingDataToServer(MvpTutorialStep::Step2);
    // Gives the upload time to reach the server before the next launch replaces the connection.
    Wait(1);

    Launch();
    ASSERT_TRUE(Reaches(kDashboardScene));
    // The account now exists, so this start signs in by itself, syncs the progress and no longer
    // sends a name or country.
    EXPECT_THAT(backend.Events(), ElementsAre(MAINTAINENCE, CHECK_ACOUNT_EXIST_NEW, REQUEST_SYNC_OFFLINE_PROGRESS, AUTH,
                                              MIGRATION, PLAYER_INFORMATION, INVENTORY_ITEMS));
    const HalvServerDataCache& model = *HalvServerDataCache::Insatnce;
    EXPECT_EQ(model.rid, rid);
    EXPECT_EQ(model.userName, "player");
    EXPECT_EQ(model.countryName, "India");
    EXPECT_EQ(model.teamConfigurationDataContainer.teamConfiguration.field.size(), 6);
    EXPECT_EQ(model.seasonInfo.weekinfoList.size(), 4);
    EXPECT_THAT(model.inventory.Jersey, ElementsAre(0));
    // Two seconds of tolerance cover the time that passes between the server's answer and this
    // line.
    EXPECT_NEAR(MinimiseTimer::instance->GetCurrentTime(), game->WallClock(), 2);
}

TEST_F(Startup, ProgressMadeOfflineIsMergedAtTheNextSignInAndKeptByTheServer) {
    LaunchAsVeteran();
    Launch(false);
    ASSERT_TRUE(Reaches(kMainMenuScene));
    WinLevels(10, 3);
    StoreManager::Give(StoreManager::COINS_ITEM_ID, 650);
    // The network returns in the middle of a session that began offline. Nothing may be sent, even
    // after a change that would otherwise be uploaded; the progress has to wait for the next
    // launch.
    game->GetSession().SetNetworkReachable(true);
    HalvServerDataCache::Insatnce->modeProgressionContainer.UpdateMvpOnboardingDataToServer(MvpTutorialStep::Step2);
    Wait(10);
    EXPECT_THAT(backend.requests, IsEmpty());

    Launch();
    ASSERT_TRUE(Reaches(kDashboardScene));
    // With preferences and the progress file gone, the device knows nothing of the player, so what
    // the last launch shows can only have come from the server.
    Preferences::DeleteAll();
    std::remove((dataFolder.Path() + "/player/PlayerData.dat").c_str());

    Launch();
    Tap("Sign in");
    Tap("Accept");
    ASSERT_TRUE(Reaches(kDashboardScene));
    EXPECT_THAT(Stars(11), ElementsAre(3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 0));
    // The veteran's 100 coins plus the 650 earned offline.
    EXPECT_EQ(Coins(), 750);
}

TEST_F(Startup, NoFaultAtAnyStepLeavesThePlayerOnTheLoadingScreen) {
    LaunchAsVeteran();
    for (const ApiEventID step :
         {MAINTAINENCE, CHECK_ACOUNT_EXIST_NEW, AUTH, MIGRATION, PLAYER_INFORMATION, INVENTORY_ITEMS}) {
        std::vector faults{Fault::Refuses, Fault::StaysSilent, Fault::Dies};
        // Garbage is not tried on MIGRATION, and an empty success only on AUTH and
        // PLAYER_INFORMATION.
        if (step != MIGRATION) faults.push_back(Fault::SendsGarbage);
        if (step == AUTH || step == PLAYER_INFORMATION) faults.push_back(Fault::SendsNothingInside);
        for (const Fault fault : faults) {
            SCOPED_TRACE(testing::Message()
                         << "event " << static_cast<int>(step) << ", fault " << static_cast<int>(fault));
            backend.faults = {{step, fault}};
            // Dies leaves the backend refusing connections, which would break the next case before
            // it reached its own step.
            backend.onConnect = {0, LinkEvent::Kind::Opened};
            Launch();
            ASSERT_TRUE(Reaches(kMainMenuScene));
            // Long enough for a late reply or timeout of the given-up start to show itself, if it
            // were still being followed.
            Wait(25);
            EXPECT_FALSE(observe::ShowsText("No Connection")) << "a request of the abandoned start-up came back";

            // The fault is still in place, so the way into multiplayer fails as well and must
            // offer the way back to the career.
            OpenMultiplayer();
            Tap("Play Career");
            ASSERT_TRUE(Reaches(kMainMenuScene));
        }
    }
    backend.faults = {{CHECK_ACOUNT_EXIST_NEW, Fault::Refuses}};
    OpenMultiplayer();
    ASSERT_TRUE(Shows("No Connection"));
    // Counts every account check since the last launch in the loop, as nothing has cleared the log
    // in between; it is not the number of tries of this one attempt.
    EXPECT_EQ(std::ranges::count(backend.Events(), CHECK_ACOUNT_EXIST_NEW), 3);
    // Faults are looked up at each request, so clearing them takes effect for the retry without a
    // relaunch.
    backend.faults.clear();
    Tap("Retry");
    EXPECT_TRUE(Reaches(kDashboardScene));
}

TEST_F(Startup, EveryEndOfAConnectionAttemptLeadsToTheCareerMap) {
    LaunchAsNewPlayer();
    using enum SocketError;
    // A plain close and each of the four socket errors must all end the wait.
    std::vector<LinkEvent> ends{{0, LinkEvent::Kind::Closed}};
    for (const SocketError error : {Aborted, ConnectionTimedOut, ProcessingTimedOut, RequestError}) {
        ends.push_back({0, LinkEvent::Kind::Failed, "", 0, error});
    }
    for (const LinkEvent& end : ends) {
        backend.onConnect = end;
        Launch();
        EXPECT_TRUE(Reaches(kMainMenuScene)) << static_cast<int>(end.error);
    }
}

TEST_F(Startup, TermsComeBackWhenALostConnectionSweepsThemAway) {
    LaunchAsVeteran();
    Preferences::DeleteKey("IsAgreedOnTermsAndCondn");
    Launch();
    ASSERT_TRUE(Shows("Accept"));
    backend.Deliver({0, LinkEvent::Kind::Failed, "", 0, SocketError::RequestError});
    Wait(0.2);
    // The prompt has to be seen gone first. Otherwise the tap below could hit the old one and
    // would not prove that the terms came back.
    ASSERT_FALSE(observe::ShowsText("Accept"));
    Tap("Accept");
    EXPECT_TRUE(Reaches(kMainMenuScene));
}

TEST_F(Startup, MaintenanceOffersTheCareerAndAnOldVersionOffersNothing) {
    LaunchAsNewPlayer();
    const int version = ProjectSetting::BundleVersionCode;
    // Both obstacles are set at once to show that maintenance takes precedence over the required
    // update.
    backend.options.minVersion = version + 1;
    // 90090 seconds are one day, one hour, one minute and 30 seconds. The spare 30 keep the
    // minutes at 01 while the start runs.
    backend.options.maintenanceUntil = static_cast<std::int64_t>(game->WallClock()) + 90090;
    Launch();
    EXPECT_TRUE(Shows("01H:01M"));
    EXPECT_FALSE(observe::ShowsText("Update Required"));
    Tap("Play Offline");
    EXPECT_TRUE(Reaches(kMainMenuScene));

    backend.options.maintenanceUntil = 0;
    Launch();
    Tap("Update");
    // A lost connection normally leads to the career map, but must not become a way round the
    // required update.
    backend.Die();
    EXPECT_FALSE(Reaches(kMainMenuScene));
    EXPECT_TRUE(observe::ShowsText("Update Required"));

    // The minimum is inclusive: a version equal to it gets in.
    backend.options.minVersion = version;
    backend.onConnect = {0, LinkEvent::Kind::Opened};
    Launch();
    EXPECT_TRUE(Reaches(kMainMenuScene));
}

TEST_F(Startup, AWayInThatEndsOverACareerMatchUncoversTheMatch) {
    LaunchAsNewPlayer(false);
    // Skipped, or failed at the account check after the sign-in.
    for (const std::string_view button : {"Skip", "Sign in"}) {
        SCOPED_TRACE(button);
        backend.faults = {{CHECK_ACOUNT_EXIST_NEW, Fault::Refuses}};
        OpenMultiplayer();
        ASSERT_TRUE(Shows(button));
        // A scene with a single object is enough, since the test only asks which scene is on top.
        Scenes::Register(kCricketSimScene, [] { GameObject::Create("Match"); });
        // The match is loaded while the prompt is still open, so the way in ends with a match
        // already running beneath it.
        PersistentSceneManager::Instance->LoadSceneAdditive(kCricketSimScene);
        ASSERT_TRUE(game->WaitUntil([] { return observe::SceneName() == kCricketSimScene; }, 1));
        Tap(button);
        EXPECT_TRUE(game->WaitUntil([] { return !LoadingScreenUi::Instance->gameObject->IsActiveInHierarchy(); }, 30));
        EXPECT_EQ(observe::SceneName(), kCricketSimScene);
        EXPECT_FALSE(observe::ShowsText("No Connection"));
        // Unloading the match brings the career map back, where the next round begins.
        Scenes::Unload(kCricketSimScene);
        ASSERT_TRUE(Reaches(kMainMenuScene));
    }
}

/// Answers only when the test makes it.
struct ManualSignInKit final : SignInKit {
    void Initialize(const Settings&) override {}
    void SignIn() override { ++requests; }
    void SignOut() override { ++requests; }
    bool IsSignedIn() const override { return isSignedIn; }
    std::string PlayerId() const override { return id; }
    std::string DisplayName() const override { return "Šimon Tendulkar"; }
    std::string Email() const override { return ""; }

    // Sign-ins and sign-outs share this count. A test waits for it to rise before answering, since
    // an answer given earlier would meet no request.
    int requests = 0;
    bool isSignedIn = false;
    std::string id;
};

TEST_F(Startup, AnUnhelpfulSignInServiceNeverStrandsThePlayer) {
    LaunchAsNewPlayer();
    std::shared_ptr<ManualSignInKit> kit;
    // The silent sign-in of a start ends signed in with a blank player id, or signed out.
    for (const bool isSignedIn : {true, false}) {
        Launch();
        // A new kit for each start brings the count back to 0, so the silent sign-in is request 1.
        // It is provided after the launch and before that request is made.
        kit = std::make_shared<ManualSignInKit>();
        Services::Provide<SignInKit>(kit);
        ASSERT_TRUE(game->WaitUntil([&] { return kit->requests == 1; }, 10));
        kit->id = isSignedIn ? " " : "";
        // The assignment happens before the notice goes out, so a listener that asks IsSignedIn
        // already gets the new state.
        kit->signedInChanged(kit->isSignedIn = isSignedIn);
        Tap("Skip");
        ASSERT_TRUE(Reaches(kMainMenuScene));
    }
    kit->signedInChanged(false);
    Wait(1);
    EXPECT_FALSE(observe::ShowsText("Skip")) << "a notice that answers nothing brought the prompt up";

    OpenMultiplayer();
    ASSERT_TRUE(game->WaitUntil([&] { return kit->requests == 2; }, 10));
    kit->signInFailed();
    Tap("Sign in");
    kit->id = "p1";
    kit->signedInChanged(kit->isSignedIn = true);
    ASSERT_TRUE(Reaches(kDashboardScene));
    // The name is cut to nine characters, which are ten bytes in UTF-8 because Š takes two.
    EXPECT_EQ(HalvServerDataCache::Insatnce->userName, "Šimon Ten");

    // The sign-out fails, and so does the way back in that follows it.
    AccountLoginManager::Instance->ShowSignOutConfirmPrompt();
    Tap("Yes");
    // Set before the sign-out fails, so that the way back in, which starts with the maintenance
    // request, gets no answer.
    backend.faults = {{MAINTAINENCE, Fault::StaysSilent}};
    kit->signInFailed();
    EXPECT_TRUE(Reaches(kMainMenuScene));
    EXPECT_FALSE(observe::ShowsText("No Connection"));
    // The kit itself still says signed in, as its sign-out failed; the manager must report the
    // player as signed out all the same.
    EXPECT_FALSE(AccountLoginManager::Instance->IsPlayerSignedIn());
}

TEST_F(Startup, WithoutASignInServiceTheDeviceIsThePlayer) {
    Launch();
    Services::Provide<SignInKit>(nullptr);
    Tap("Sign in");
    ASSERT_TRUE(Shows("Accept"));
    const auto check = backend.Sent<proto::ProtoRequestAccountExist>(CHECK_ACOUNT_EXIST_NEW).at(0);
    // Without a kit the device id takes the place of the player id, and the default id is the
    // device id with "|0" added.
    EXPECT_EQ(check.playerid(), AccountLoginManager::GetDeviceId());
    EXPECT_EQ(check.defaultdevicreid(), check.deviceid() + "|0");
}

TEST_F(Startup, OnlyALongAbsenceFromTheDashboardLeadsToTheCareerMap) {
    // Waiting after the restore lets the game handle the return before the test looks at the
    // result.
    const auto leaveFor = [this](double seconds) {
        game->GetSession().GetEngine().Minimise();
        Wait(seconds);
        game->GetSession().GetEngine().Restore();
        Wait(1);
    };
    LaunchAsNewPlayer();
    // On the career map an absence does not count, nor does a clock moved on by 1000 seconds:
    // multiplayer still opens normally.
    leaveFor(1);
    Wait(1);
    game->AdvanceWallClock(1000);
    OpenMultiplayer();
    ASSERT_TRUE(Reaches(kDashboardScene));
    game->GetSession().GetEngine().SetFocus(false);
    game->GetSession().GetEngine().SetFocus(true);

    // Clears the log after the focus change, so the list below holds only what the return from the
    // absence sends.
    backend.requests.clear();
    // 899 seconds are still short enough and cost one request for the time, while 901 lead away,
    // which puts the limit at about 15 minutes.
    leaveFor(899);
    EXPECT_THAT(backend.Events(), ElementsAre(CURRENT_TIME));
    // A time that cannot be read must leave the clock as it was, and not reset it to zero.
    for (const char* notATime : {"", "soon"}) MinimiseTimer::instance->UpdateCurrentServerTime(notATime);
    EXPECT_NEAR(MinimiseTimer::instance->GetCurrentTime(), game->WallClock(), 2);
    EXPECT_EQ(observe::SceneName(), kDashboardScene);
    leaveFor(901);
    EXPECT_TRUE(Reaches(kMainMenuScene));
}

}  // namespace
}  // namespace brix

/*
 * Follows the multiplayer tutorial through the stages that the game announces as events, which
 * StagesSeen gathers from the log. The first three tests put a tutorial step into the server's
 * records and start the game anew from there; they check where a player resumes and how a stage
 * copes with a popup or a bar left over from another. The last plays two whole matches against a
 * second game in its own process, with both on one shared server.
 */
#include <gmock/gmock.h>

#include "LeagueJourney.h"
#include "Phone.h"
#include "engine/assets/Assets.h"
#include "engine/core/Json.h"
#include "engine/scene/GameObject.h"
#include "game/backend/model/HalvServerDataCache.h"
#include "game/batting/fielding/FielderController.h"
#include "game/batting/fielding/FielderManager.h"
#include "game/frame/startup/NetworkAssetManager.h"
#include "game/frame/startup/ProjectSetting.h"
#include "game/frame/state/GlobalVariables.h"
#include "game/meta/leagues/rows/LeaderboardItem.h"
#include "game/tutorial/common/TutorialStage.h"
#include "playtest/Observations.h"
#include "support/SavedGame.h"

namespace brix {
namespace {

using enum MvpTutorialStep;
using ::testing::ElementsAre;

// The log covers the current run only, so after a Return the front is the stage with which the new
// run began.
std::vector<int> StagesSeen(Playtest& game) {
    std::vector<int> stages;
    for (const EventLog::Entry& event : game.Events().All()) {
        if (event.name == "TUTORIAL_MULTTIPLAYER") stages.push_back(Json::Parse(event.payload)["Stage"].Int());
    }
    return stages;
}

class MultiplayerTutorial : public LeagueJourney {
protected:
    MvpTutorialStep Step() const { return static_cast<MvpTutorialStep>(Me().onboarding_step()); }
    /// Quits in the middle of that stage, and gives the one that the next run begins with.
    int QuitAt(int stage) {
        EXPECT_TRUE(Game().WaitUntil([&] { return StagesSeen(Game()).back() == stage; }, 30)) << stage;
        Do("wait 1");
        Return();
        return StagesSeen(Game()).front();
    }
};

// What survives a quit is the step in the account, not the stage, so the player resumes at the
// first stage of that step. One step may span several stages.
TEST_F(MultiplayerTutorial, CanBeLeftAndTakenUpAgainAtEveryStage) {
    SetStep(Step2);
    Return();
    EXPECT_EQ(QuitAt(1), 1);
    EXPECT_FALSE(Try("tap Field")["ok"].Bool());
    Do("tap Play\nuntil screen Matchmaking 1");

    SetStep(Step3);
    FinishFirstQuest();
    Return();
    EXPECT_EQ(QuitAt(2), 2);
    for (const char* control : {"Play", "Settings"}) EXPECT_FALSE(Try(std::string("tap ") + control)["ok"].Bool());
    Do("wait 1\ntap Collect");
    // The first round leaves at stage 3 and comes back at 10; the others start from 10, go on to
    // their stage and are sent back to 10 again. The step is still Step4 after all five.
    for (const int stage : {3, 10, 4, 5, 6}) EXPECT_EQ(QuitAt(stage), 10) << stage;
    EXPECT_EQ(Step(), Step4);

    Do("until text \"go back\" 30\ntap Back\nwait 1");
    // A run resumed at 10 plays on to 7 without showing stage 3 again.
    EXPECT_THAT(StagesSeen(Game()), ElementsAre(10, 4, 5, 6, 7));
    EXPECT_FALSE(GameObject::Find("LeaderBoard(Clone)"));
    EXPECT_EQ(QuitAt(7), 7);
    Do("tap Play\nuntil screen Matchmaking 1\nwait 0.5");
    EXPECT_EQ(Step(), Step6);

    Return();
    EXPECT_EQ(QuitAt(8), 8);
    EXPECT_EQ(QuitAt(9), 9);
    Do("until screen DashboardUi 10\nwait 0.5\ntap Field");
    EXPECT_EQ(Step(), Step8);
    Return();
    // From Step8 on, a new run announces no stage at all.
    EXPECT_THAT(StagesSeen(Game()), ElementsAre());
}

// With a week gone by, the season's popup and the tutorial's last stage meet. After 8 seconds the
// popup must still be there, and Continue must then lead to the dashboard within a second.
TEST_F(MultiplayerTutorial, TheLastStageClosesOnlyItselfOverASeasonPopup) {
    SetStep(Step7);
    Return(kWeek);
    Do("wait 8");
    EXPECT_EQ(observe::ScreenName(), "NewLeagueStarted");
    Do("tap Continue\nuntil screen DashboardUi 1");
}

TEST_F(MultiplayerTutorial, ABarThatIsStillFillingDoesNotEndTheNextStage) {
    SetStep(Step4);
    Return();
    // With the first stage's bar about to be full, in the middle of the next one's entrance.
    Do("until text \"four leagues\"\nwait 3.1");
    // Guards the timing: had the first bar filled already, the next stage would be in the list and
    // the rest would prove nothing.
    ASSERT_THAT(StagesSeen(Game()), ElementsAre(10));
    AnnounceStage(EventID::TUTORIAL_MULTTIPLAYER, 5);
    AnnounceStage(EventID::TUTORIAL_MULTTIPLAYER, 11);
    Do("wait 2");
    EXPECT_TRUE(observe::ShowsText("cut-off"));
    Do("wait 4");
    // Stage 6 follows 11 once, and there is no 4. A first bar that still counted when full would
    // have added a stage of its own or brought 6 too early.
    EXPECT_THAT(StagesSeen(Game()), ElementsAre(10, 5, 11, 6));
}

/// Gives up his first search, which frees the dashboard, and moves the fielder on point 2 to point 0.
void SetField(Phone& phone) {
    phone.Do({"until text \"Sign in\"", "wait 1", "tap \"Sign in\"", "until screen Home", "wait 8", "tap Multiplayer",
              "until text \"real opponent\"", "tap Play", "wait 2", "tap Back", "until screen DashboardUi", "wait 2",
              "tap Field", "wait 1"});
    // Finger 0 drags the fielder across. The move shows in the last test, where slot 0 is taken
    // and slot 2 is free.
    phone.Do({"down 0 1122 592", "move 0 1277 712", "up 0", "tap Done", "wait 1"});
}

/// The slots of the field on which a fielder stands.
std::vector<int> SlotsTaken() {
    // Goes by where the fielders stand: one within 0.5 of a slot's reference point takes that
    // slot. The slots come out in ascending order, so a test can compare the whole list.
    const FielderManager& field = *FielderManager::Instance;
    std::vector<int> slots;
    for (int slot = 0; slot < kFieldSlotCount; ++slot) {
        const auto standsThere = [&](const auto& fielder) {
            return Distance(fielder->gameObject->Position(), field.fieldingRefPositions[slot]->Position()) < 0.5F;
        };
        if (std::ranges::any_of(field.fieldersController, standsThere)) slots.push_back(slot);
    }
    return slots;
}

using FirstMatches = Journey;

TEST_F(FirstMatches, TheCoachLeadsThroughBothAgainstTheFieldThatTheOpponentSet) {
    const SharedServer server;
    Phone ben("Ben", 2, server.address);
    SetField(ben);
    SaveGameWithMultiplayerOpen(options.dataDir);
    options.server = server.address;
    options.speed = kSharedSpeed;
    options.startClock = 0;

    // The settings are read once in a process, and writing the saved games has used that up.
    Game();
    auto settings = NetworkAssetManager::Load(Assets::Path("settings.json"));
    settings.UseServer("127.0.0.1", std::stoi(server.address.substr(server.address.find(':') + 1)));
    ProjectSetting::InitializeProjectSetting(settings);

    std::vector<int> fieldBattedAgainst;
    // Keeps the field of the first ball that this player faces. Releases while he bowls are passed
    // over, and later ones find the list filled.
    HalvEventHandler::AddListener(EventID::EVENT_BOWLER_AT_RELEASE_FRAME, Unowned([&] {
                                      if (GlobalVariables::IsLocalPlayerBatting && fieldBattedAgainst.empty())
                                          fieldBattedAgainst = SlotsTaken();
                                  }));

    ben.Do({"autoplay novice"});
    for (int match = 0; match < 2; ++match) {
        // Begin does not wait for the answer, so both games play at once. Waiting for Ben here
        // would hold up the opponent whom his match needs.
        ben.Begin("match");
        Do("match");
        ben.Finish();
    }
    // Ben's time passes only during a command, so this keeps his game running while the tutorial
    // ends here.
    ben.Begin("wait 15");
    Do("until text \"know it all\" 15\nuntil screen DashboardUi 10\nwait 3");

    EXPECT_THAT(StagesSeen(Game()), ElementsAre(1, 2, 3, 10, 4, 5, 6, 7, 8, 9));
    EXPECT_THAT(fieldBattedAgainst, ElementsAre(0, 3, 5, 6, 9, 10));
    // The server's own record is the measure: the step must have been stored, and the player's row
    // on the small board must show the same trophies.
    const server::Account me =
        server::AccountStore(server.folder.Path()).Find(HalvServerDataCache::Insatnce->rid).value();
    EXPECT_EQ(me.onboarding_step(), static_cast<int>(Step8));
    const auto rows = GameObject::Find("MiniLeaderboard")->GetAllInChildren<LeaderboardItem>();
    const auto mine = std::ranges::find_if(rows, [](const auto& row) { return row->GetIsMe(); });
    ASSERT_NE(mine, rows.end());
    EXPECT_EQ((*mine)->GetTrophies(), me.trophies());
}

}  // namespace
}  // namespace brix

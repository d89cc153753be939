/*
 * Drives the single-player career through scripted commands and checks what the player sees, owns
 * and pays. The fixture computes the coins that are due from the stars held, forfeits levels to
 * spend lives, and hooks into the frame loop to catch things that show only briefly. Most tests
 * begin with a "career N" command, which wins the first N levels, and go on from the map or the
 * details of the next one. The parameterised tests at the end first play earlier runs that are
 * killed part way, then start the game on what those runs left behind.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "EarlierRun.h"
#include "Journey.h"
#include "engine/device/Files.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasQuery.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/backend/levels/LevelTables.h"
#include "game/backend/progress/PlayerDataManager2.h"
#include "game/frame/state/HalvaneConfig.h"
#include "game/meta/economy/LivesManager.h"
#include "game/meta/economy/TopBarUi.h"
#include "playtest/CareerRun.h"
#include "playtest/Observations.h"

namespace brix {
namespace {

class CareerJourney : public Journey {
protected:
    // Offline is the default here. A test that wants the server changes the option before its
    // first command.
    CareerJourney() { options.offline = true; }

    int State(const char* field) { return Do("state")[field].Int(); }
    std::string ScreenName() { return Do("state")["screen"].String(); }

    /// What a player has who has won each level once and collected the welcome pack.
    int CoinsDue() {
        // The sum is the two opening balances plus, for each level, the reward for the stars now
        // held. It is worked out from the progress at the time of the call, so it can be compared
        // with the purse at any point where the welcome pack has been collected and no level has
        // paid more than once.
        int coins = HalvaneConfig::DEFAULT_COIN_BALANCE + HalvaneConfig::STARTING_COIN_BALANCE;
        const auto stars = observe::CurrentProgress().stars;
        for (int level = 0; level < std::ssize(stars); ++level) {
            coins += PlayerDataManager2::Instance()->GetLevelRewardData(level).GetRewardTokens(stars[level]);
        }
        return coins;
    }

    /// From the details of a level: starts it, gives it up, and opens them again.
    void ForfeitLevel(int level) {
        // Needs the details to be open already, because the first command is the tap on Play. The
        // match is given up through its pause menu.
        Do(R"(tap Play
                          until scene 3_CricketSim
                          wait 1
                          tap Pause
                          until text "LEVEL SELECT"
                          tap "LEVEL SELECT"
                          until screen Home
                          wait 3)");
        // The details are opened by a tap only if the map is in front; if another screen has
        // already come up by itself, tapping a level button would fail.
        if (ScreenName() == "Home") Do(fmt::format("tap Level{}\nwait 0.5", level));
    }

    /// Whether anything whose path holds `part` is on show.
    static bool Shows(std::string_view part) {
        // This is a plain substring search on the path. With slashes at both ends, "/TopBar/"
        // finds what lies beneath the bar but not an object whose name merely contains those
        // letters.
        return std::ranges::any_of(VisibleNodes(), [part](const VisibleNode& node) {
            return node.object->Path().find(part) != std::string::npos;
        });
    }

    /// Counts from now on the frames drawn in `scene` with the map's top bar in them.
    std::shared_ptr<const int> CountFramesWithTheBarIn(std::string scene) {
        // The count is shared because the hook outlives this function: the hook holds one
        // reference and the caller reads through the other. Frames drawn before the call are not
        // counted.
        const auto frames = std::make_shared<int>(0);
        Game().beforeFrame.Add(Unowned([frames, scene = std::move(scene)] {
            if (observe::SceneName() == scene && Shows("/TopBar/")) ++*frames;
        }));
        return frames;
    }
};

TEST_F(CareerJourney, TheFirstRunLeadsThroughTutorialAndFirstLevelToThePackAndTheMap) {
    Do("career 1\nuntil text Collect 2\nwait 0.5");
    EXPECT_TRUE(observe::ShowsText("0/10"));
    EXPECT_FALSE(GameObject::Find("TopBar/EnergyTimer")->IsActiveSelf());

    Do("tap Collect\nuntil screen Match_Details 3\nwait 0.5");
    EXPECT_EQ(State("coins"), CoinsDue());
    EXPECT_TRUE(observe::ShowsText(std::to_string(CoinsDue())));
    EXPECT_TRUE(observe::ShowsText("10/10"));
    // Level data is indexed from zero, so index 1 is Level 2.
    const LevelDef& next = PlayerDataManager2::Instance()->GetLevelData(1);
    EXPECT_TRUE(observe::ShowsText("Level 2 - Test Series, INDIA"));
    EXPECT_TRUE(
        observe::ShowsText(fmt::format("YOU REQUIRE {} RUNS", next.star1_matchObjectiveValue - next.currentScore)));
    EXPECT_FALSE(observe::ShowsText("-1")) << "early levels cost no energy";

    // Only the first level is won, so the third is still locked. Tapping it must bring up a notice
    // that is gone again after two seconds, with the map still in front.
    Do("tap Close\nwait 0.1\ntap Level3\nuntil text \"Win the previous level\" 1\nwait 2");
    EXPECT_EQ(ScreenName(), "Home");
    EXPECT_FALSE(observe::ShowsText("Win the previous level"));
    // Try returns the outcome instead of failing the test, which is what a tap that must be
    // refused needs.
    EXPECT_FALSE(Try("tap Multiplayer")["ok"].Bool());
    Do("tap NextPage\nuntil text \"Levels 6-10\" 1");
}

TEST_F(CareerJourney, TheFirstRunShowsNoTopBarBeforeTheMap) {
    // Between two frames, so every frame is looked at as it was drawn.
    std::vector<std::string> barAlone;
    bool hasShownMap = false;
    Game().beforeFrame.Add(Unowned([&] {
        // The flag is updated before the bar is looked at and is never cleared, so a frame that
        // shows map and bar together is accepted, and so is each later frame. Scene names are
        // collected rather than counted so that a failure tells where the bar appeared.
        hasShownMap = hasShownMap || Shows("/CareerMap(Clone)/");
        if (!hasShownMap && Shows("/TopBar/")) barAlone.push_back(observe::SceneName());
    }));
    Do("career 1\nuntil text Collect 2");
    EXPECT_TRUE(hasShownMap);
    EXPECT_THAT(barAlone, ::testing::IsEmpty());

    // Nor does the lesson when it is taken again from the map.
    const auto framesWithBarOverLesson = CountFramesWithTheBarIn("4_Onboarding");
    Do("tap Collect\nuntil screen Match_Details\nwait 0.5\ntap Close\nuntil screen Home\nwait 1\n"
       "tap Tutorial\nuntil scene 4_Onboarding\nwait 1");
    EXPECT_EQ(*framesWithBarOverLesson, 0);
}

TEST_F(CareerJourney, TheCoachTakesAnIdlePlayerIntoTheBowlingTutorial) {
    const auto framesWithBar = CountFramesWithTheBarIn("7_BowlingTutorial");
    Do("career 3\nwait 4");
    // While the coach is at work the rest of the map must not react to taps.
    EXPECT_FALSE(Try("tap Settings")["ok"].Bool());
    Do("until scene 7_BowlingTutorial 1\nwait 1");
    EXPECT_EQ(*framesWithBar, 0);
}

TEST_F(CareerJourney, TappingTheBowlingLevelCallsOffTheCoachAndLeavesOnlyPlay) {
    const auto framesWithBar = CountFramesWithTheBarIn("7_BowlingTutorial");
    // The idle player of the test before is in the tutorial within about five seconds. Waiting six
    // here and still finding the details open shows that the tap has called the coach off.
    Do("career 3\ntap LearnToBowl\nwait 6");
    Try("tap Close");
    EXPECT_EQ(ScreenName(), "BowlingTutorialMatch_Details");
    Do("tap Play\nuntil scene 7_BowlingTutorial 1\nwait 1");
    EXPECT_EQ(*framesWithBar, 0);
}

TEST_F(CareerJourney, EnergyRunsOutAndComesBackByVideoOrByWaiting) {
    Do("career 8\nuntil screen Match_Details 2\nwait 0.5");
    // Each round checks the lives and then spends one, so the readings go 10, 9, down to 1, and
    // the loop leaves none. The assertion stops the test at the first round where a forfeit cost
    // something else.
    for (int lives = 10; lives > 0; --lives) {
        ASSERT_EQ(State("lives"), lives);
        ForfeitLevel(9);
    }
    EXPECT_TRUE(GameObject::Find("TopBar/EnergyTimer")->IsActiveInHierarchy());

    // Without a network the video cannot be had, and the popup must stay usable: the same button
    // is tapped again once the network is on.
    Do("tap Play\nuntil text \"Out of Energy\" 1\nwait 0.5\ntap \"Watch video\"\nuntil text \"Connect to internet\" 1");
    Do("network on\ntap \"Watch video\"\nuntil screen Match_Details 7\nnetwork off");
    // The video pays two lives, counted from zero.
    EXPECT_EQ(State("lives"), 2);

    // Two forfeits use up the lives from the video, so the popup returns. Moving the clock on by
    // 600 seconds then yields one life, which has to close the popup without a tap.
    ForfeitLevel(9);
    ForfeitLevel(9);
    Do("tap Play\nuntil text \"Out of Energy\" 1\nclock 600\nuntil screen Match_Details 3");
    EXPECT_EQ(State("lives"), 1);
}

TEST_F(CareerJourney, AVideoPaysAlthoughALifeArrivesWhileItRuns) {
    Do("career 8\nuntil screen Match_Details 2\nwait 0.5");
    // Takes the lives directly, since the matches themselves do not matter here.
    for (int lives = 10; lives > 0; --lives) LivesManager::Instance()->looseOneLife();
    Do("tap Play\nuntil text \"Out of Energy\" 1\nwait 0.5\nnetwork on\ntap \"Watch video\"\nclock 600\nwait 3");
    // The clock is moved while the video is running, so the count goes from 0 to 1 first. The
    // reward must then be added to that life and not replace it: 1 + 2 = 3.
    ASSERT_EQ(State("lives"), 1);
    Do("until screen Match_Details 4");
    EXPECT_EQ(State("lives"), 3);
}

TEST_F(CareerJourney, TheEnergyTimerIsOutFromTheStartAndGoesBackWhenTheLivesAreFull) {
    // The earlier run ends one life short, so this start finds the timer already needed. It must
    // stand at its end position from the outset.
    PlayEarlierRun(options, [](Playtest& game, const auto&) { game.Run("career 9"); });
    Do("until screen Home\nwait 2");
    ASSERT_EQ(State("lives"), 9);
    const TopBarUi& bar = *TopBarUi::Instance;
    EXPECT_TRUE(bar.timerHolder->gameObject->IsActiveInHierarchy());
    EXPECT_EQ(bar.timerHolder->AnchoredPosition(), bar.timerHolderEndPos);
    const std::string timeLeft = bar.lifeTimerText->text;
    Do("wait 1.1");
    // The texts are compared character by character, which orders times correctly as long as both
    // have the same width.
    EXPECT_LT(bar.lifeTimerText->text, timeLeft);

    // The same 600 seconds bring the missing life. The short wait afterwards lets the holder slide
    // back before its position is compared.
    Do("clock 600\nuntil text 10/10 2\nwait 0.6");
    EXPECT_FALSE(bar.timerHolder->gameObject->IsActiveSelf());
    EXPECT_EQ(bar.timerHolder->AnchoredPosition(), bar.timerHolderStartPos);
}

TEST_F(CareerJourney, AFirstStartThatEndsBeforeThereIsASaveKeepsTheStartingCoins) {
    PlayEarlierRun(options, [](Playtest& game, const auto&) {
        // The earlier run ends as soon as the preferences are on disk. The assertion below
        // confirms that no player save was written by then, without which the test would prove
        // nothing.
        game.WaitUntil([] { return Files::Exists(Files::InDataFolder("preferences.json")); }, 1);
    });
    ASSERT_FALSE(Files::Exists(dataFolder.Path() + "/PlayerData.dat"));
    Do("until text Accept");
    // The welcome pack has not been collected yet, so only the default balance is expected.
    EXPECT_EQ(State("coins"), HalvaneConfig::DEFAULT_COIN_BALANCE);
}

TEST_F(CareerJourney, AMatchThatIsPaidForStartsOnceWhateverIsTappedMeanwhile) {
    // The second Play and the Close arrive while the match is already being started. Neither may
    // take effect: a second payment would leave 8 lives instead of 9.
    Do("career 8\nuntil screen Match_Details 2\nwait 0.5\ntap Play\ntap Play\ntap Close");
    EXPECT_EQ(ScreenName(), "Match_Details");
    Do("until scene 3_CricketSim 1");
    EXPECT_EQ(State("lives"), 9);
}

TEST_F(CareerJourney, TheMultiplayerCoachLeavesTheMapUsableWhenTheWayLeadsBack) {
    options.offline = false;
    Do("career 8\nuntil text \"real rivals\" 1\nwait 0.5");
    EXPECT_TRUE(GameObject::Find("TopBar/Blocker")->IsActiveSelf());
    Do("network off\ntap TryMultiplayer");
    // The blocker must go once the player leaves for multiplayer, or the map would stay covered
    // after the way back. Winning one more level proves that the map can be used.
    EXPECT_FALSE(GameObject::Find("TopBar/Blocker")->IsActiveSelf());
    Do("until text \"Play Career\"\nwait 0.5\ntap \"Play Career\"\ncareer 9");
}

// The parameter is the value for the offline option.
class InterruptedCareer : public CareerJourney, public ::testing::WithParamInterface<bool> {};

TEST_P(InterruptedCareer, QuittingAtEveryScreenLosesNothingAndPaysNothingTwice) {
    constexpr int kLastLevel = 5;
    constexpr int kMostRuns = 80;
    options.offline = GetParam();
    const auto moment = [](const std::string& scene, const std::string& screen, int coins) {
        return fmt::format("{} {} {}", scene, screen, coins);
    };

    // Each run ends at the first screen, or the first payment, at which no run has ended yet.
    std::set<std::string> seen;
    // Every earlier run plays the same career on the progress saved so far. A run that meets
    // nothing new is not killed and plays to the end; its last moment is then already in the set,
    // the insertion reports false, and the loop stops. The limit keeps a career that never settles
    // from looping for ever.
    for (bool isNew = true; isNew;) {
        ASSERT_LT(seen.size(), kMostRuns);
        const Json state = PlayEarlierRun(options, [&](Playtest& game, const auto& kill) {
            game.beforeFrame.Add(Unowned([&] {
                const int coins = observe::CurrentProgress().coins;
                // Coins of zero mean that there is no save yet, and such moments are passed over.
                const bool hasSave = coins > 0;
                if (hasSave && !seen.contains(moment(observe::SceneName(), observe::ScreenName(), coins))) kill();
            }));
            game.GetAutoplay().SetSkill(&bot::kExpert);
            CareerRun(game, kLastLevel).Play();
        });
        isNew = seen.insert(moment(state["scene"].String(), state["screen"].String(), state["coins"].Int())).second;
    }

    // More than 20 different moments must have been hit, so that the checks below rest on a career
    // that really was interrupted often.
    EXPECT_GT(seen.size(), 4 * kLastLevel);
    Do("until screen Home\nwait 3");
    EXPECT_EQ(ScreenName(), "Home");
    EXPECT_GT(observe::CurrentProgress().stars[kLastLevel - 1], 0);
    EXPECT_EQ(State("coins"), CoinsDue());
    // The first five levels cost no energy, however often they were cut short.
    EXPECT_EQ(State("lives"), 10);
}

TEST_P(InterruptedCareer, QuittingAMatchForfeitsItAndTheLifeItCost) {
    options.offline = GetParam();
    const Json quit = PlayEarlierRun(options, [offline = options.offline](Playtest& game, const auto& kill) {
        const auto run = [&game](std::string_view script) {
            std::istringstream lines{std::string(script)};
            // Run is given one command at a time. Skipping white space before each line drops the
            // indentation of the raw strings and blank lines.
            for (std::string line; std::getline(lines >> std::ws, line);) game.Run(line);
        };
        run("career 8");
        // With a server the multiplayer coach comes first, and the way back from it ends on the map.
        if (!offline) {
            run(R"(until text "real rivals" 1
                   wait 0.5
                   network off
                   tap TryMultiplayer
                   until text "Play Career"
                   wait 0.5
                   tap "Play Career"
                   until screen Home
                   wait 3
                   tap Level9)");
        }
        run("until screen Match_Details 2\nwait 0.5\ntap Play\nuntil scene 3_CricketSim\nautoplay expert\nwait 20");
        kill();
    });
    ASSERT_EQ(quit["scene"].String(), "3_CricketSim");
    // At least one ball must have been bowled, so that the kill falls within a match and not
    // before it.
    ASSERT_GT(quit["balls"].Int(), 0);
    ASSERT_EQ(quit["lives"].Int(), 9);

    Do("career 8");
    // Index 8 is Level 9, the match that was cut off. It earns no star, and its life stays spent.
    EXPECT_EQ(observe::CurrentProgress().stars[8], 0);
    EXPECT_EQ(State("coins"), CoinsDue());
    EXPECT_EQ(State("lives"), 9);
    Do("career 9");
}

INSTANTIATE_TEST_SUITE_P(, InterruptedCareer, ::testing::Bool(),
                         [](const auto& run) { return run.param ? "Offline" : "WithServer"; });

}  // namespace

}  // namespace brix

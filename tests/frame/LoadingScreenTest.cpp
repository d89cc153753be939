/*
 * Exercises the loading screen with its progress bar, and the two overlays of panels that cover a
 * change of screen. Events drive the bar: a payload of false is an ordinary step and true is the
 * finish, which leads to a single event saying that loading is done. The overlays are judged by
 * how many panels span the canvas height at a given time. The screen object and the event counts
 * last for a whole test, so loops hide the screen before reuse and compare against running totals.
 */
#include "FrameTest.h"
#include "content/screens/loading/LoadingScreen.h"
#include "content/screens/loading/TransitionOverlays.h"
#include "engine/device/Display.h"
#include "engine/ui/CanvasQuery.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/frame/loading/LoadingPercentage.h"
#include "game/frame/loading/LoadingScreenUi.h"
#include "game/frame/loading/TransitionPanel.h"
#include "game/frame/scenes/SceneNames.h"
#include "game/frame/state/GlobalVariables.h"

namespace brix {
namespace {

using enum EventID;

class LoadingScreenTest : public FrameTest {
protected:
    LoadingScreenTest() {
        const BuildScope building;
        AddLoadingScreen();
        AddBallTransition();
    }

    static LoadingScreenUi& Screen() { return *LoadingScreenUi::Instance; }
    static LoadingPercentage& Bar() { return *Screen().gameObject->GetInChildren<LoadingPercentage>(); }

    // A panel counts once it is active and exactly as high as the canvas, so one that is still
    // growing or shrinking is left out. The overlay must exist, since the result of Find is
    // dereferenced.
    static int PanelsCovering(const char* overlay) {
        return static_cast<int>(std::ranges::count_if(
            GameObject::Find(overlay)->GetAllInChildren<TransitionPanel>(), [](Ref<TransitionPanel> panel) {
                return panel->IsActiveAndEnabled() && panel->GetRect().Size().y == Display::CanvasSize().y;
            }));
    }

    // Waits before each step and after the last, so the bar has time to settle in between.
    void TakeSteps(int count) {
        for (int i = 0; i < count; ++i) {
            Run(1.6);
            Raise(EVENT_TRIGGER_LOADING_PERCENTAGE, false);
        }
        Run(1.6);
    }
};

TEST_F(LoadingScreenTest, OrdinaryStepsNeverFillTheBar) {
    TakeSteps(1);
    EXPECT_EQ(Bar().percentage->text, "25%");
    // Two steps raised back to back move the bar from 0.25 to about 0.5 in all.
    for (int i = 0; i < 2; ++i) Raise(EVENT_TRIGGER_LOADING_PERCENTAGE, false);
    Run(3.2);
    EXPECT_NEAR(Bar().slider->Value(), 0.5, 1e-4);
    // Eight more steps would carry the bar past its end, but it stops at 99% and no done event is
    // raised until the finish arrives.
    TakeSteps(8);
    EXPECT_EQ(Bar().percentage->text, "99%");
    EXPECT_EQ(TimesRaised(EVENT_TRIGGER_LOADING_DONE), 0);
    Raise(EVENT_TRIGGER_LOADING_PERCENTAGE, true);
    Run(0.1);
    EXPECT_EQ(TimesRaised(EVENT_TRIGGER_LOADING_DONE), 1);
}

TEST_F(LoadingScreenTest, TheBarShowsOnlyWhileSomethingStepsIt) {
    Screen().DisableLoadingScreen();
    // Naming a scene shows the spinner without the bar; asking for the background below swaps the
    // two.
    Screen().ShowLoadingScreen(kCricketSimScene);
    EXPECT_FALSE(Bar().slider->IsActiveAndEnabled());
    EXPECT_TRUE(Screen().spinner->IsActiveInHierarchy());
    Screen().ShowloadingBackground();
    EXPECT_TRUE(Bar().slider->IsActiveAndEnabled());
    EXPECT_FALSE(Screen().spinner->IsActiveInHierarchy());
}

TEST_F(LoadingScreenTest, AFinishFillsTheBarOnceWheneverItComes) {
    int finishes = 0;
    // The fifteen combinations put the finish in the same frame as the queued steps, in the middle
    // of their progress and well after it.
    for (const int queuedSteps : {0, 2, 9}) {
        for (const double after : {0.0, 0.2, 0.55, 1.7, 4.0}) {
            SCOPED_TRACE(testing::Message() << queuedSteps << " steps, finish after " << after);
            Screen().DisableLoadingScreen();
            Screen().ShowgenericLoadingScreen();
            for (int i = 0; i < queuedSteps; ++i) Raise(EVENT_TRIGGER_LOADING_PERCENTAGE, false);
            Run(after);
            // Steps alone must not have raised the done event, so the total is still that of the
            // earlier rounds.
            EXPECT_EQ(TimesRaised(EVENT_TRIGGER_LOADING_DONE), finishes);
            // The finish is sent twice, yet the total may grow by just one.
            for (int i = 0; i < 2; ++i) Raise(EVENT_TRIGGER_LOADING_PERCENTAGE, true);
            Run(30, 0.05);
            EXPECT_EQ(Bar().percentage->text, "100%");
            EXPECT_EQ(TimesRaised(EVENT_TRIGGER_LOADING_DONE), ++finishes);
        }
    }
}

TEST_F(LoadingScreenTest, OnlySomeUnloadsAreCovered) {
    // The onboarding scene appears twice because its cover depends on the first-run flag; the
    // multiplayer match is covered even with the flag set.
    const std::tuple<const char*, bool, bool> cases[] = {
        {kMainMenuScene, false, false},  {kCricketSimScene, false, true},      {kOnboardingScene, false, true},
        {kOnboardingScene, true, false}, {kMultiplayerMatchScene, true, true},
    };
    for (const auto& [scene, isFirstRun, isCovered] : cases) {
        Screen().DisableLoadingScreen();
        GlobalVariables::IsPlayerComingFromFirstTimeOnboarding = isFirstRun;
        Screen().ShowLoadingScreen(scene);
        // The second background is the cover in question, and the first stays hidden in these
        // cases.
        EXPECT_EQ(Screen().loadingBgs[1]->IsActiveInHierarchy(), isCovered) << scene;
        EXPECT_FALSE(Screen().loadingBgs[0]->IsActiveInHierarchy());
    }
}

TEST_F(LoadingScreenTest, TheBallOverlayClosesInTimeAndClearsPairByPair) {
    Raise(EVENT_TRANSITION_SCREEN_OPEN);
    for (int ball = 0; ball < 2; ++ball) {
        Run(1.5);
        // The first opening has nothing to uncover and raises no event, so the count is 0. In the
        // second round it is 1, from the opening at the end of the first.
        EXPECT_EQ(TimesRaised(EVENT_TRANSITION_SCREEN_DISABLE), ball);
        Raise(EVENT_TRANSITION_SCREEN_CLOSE);
        Run(0.3);
        EXPECT_EQ(PanelsCovering("TransitionScreen"), 8);
        Raise(EVENT_TRANSITION_SCREEN_OPEN);
        Run(0.35);
        // Partway through the opening four of the eight panels still cover the screen, and the
        // event has to wait until they are gone.
        EXPECT_EQ(PanelsCovering("TransitionScreen"), 4);
        EXPECT_EQ(TimesRaised(EVENT_TRANSITION_SCREEN_DISABLE), ball);
    }
}

TEST_F(LoadingScreenTest, ThePreMatchOverlayStartsAfreshAfterTheOpponentLeft) {
    // The second round begins with the overlay closed and ready from the first, so showing the
    // generic screen has to reset both.
    for (int toss = 0; toss < 2; ++toss) {
        Screen().DisableLoadingScreen();
        Screen().ShowgenericLoadingScreen();
        EXPECT_EQ(PanelsCovering("PreMatchTransition"), 0);
        EXPECT_FALSE(Screen().GetistransitionScreenReady());
        Screen().DisableLoadingScreen();

        Screen().ShowPrematchTranstionScreen();
        Step(2);
        EXPECT_EQ(PanelsCovering("PreMatchTransition"), 0);
        Run(2);
        EXPECT_EQ(PanelsCovering("PreMatchTransition"), 8);
        EXPECT_TRUE(Screen().GetistransitionScreenReady());
        // Being fully closed is not enough: the transition waits for the multiplayer scene, whose
        // flag is set after the loop.
        EXPECT_FALSE(GlobalVariables::isPrematchTransitionScreenCompleted);
    }
    GlobalVariables::isMultiplayerGameSceneReady = true;
    Step();
    EXPECT_TRUE(GlobalVariables::isPrematchTransitionScreenCompleted);
    Run(1.2);
    // Nothing is hit at the centre of the canvas any more, so the overlay no longer blocks input.
    EXPECT_FALSE(HitTest(Display::CanvasSize() / 2));
}

}  // namespace
}  // namespace brix

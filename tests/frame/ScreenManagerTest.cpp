/*
 * Tests the stack of screens that the screen manager keeps on a canvas. Requests are made and
 * settled over a few frames, and State then writes the stack as text, with hidden screens in
 * brackets and the current one at the end. Several tests make two or more requests without
 * settling, because closing and opening within one frame is where the stack is easiest to get
 * wrong.
 */
#include "FrameTest.h"
#include "content/screens/ScreenCatalogue.h"
#include "game/frame/assets/AdressableAssetLoader.h"
#include "game/frame/screens/ScreenManager.h"

namespace brix {
namespace {

using enum Screen;
using enum ScreenType;

class ScreenManagerTest : public FrameTest {
protected:
    ScreenManagerTest() {
        Make<AdressableAssetLoader>();
        // The builders are empty, as only the stacking matters. LeaderBoard is not registered
        // here, and opening it later leaves the stack as it was.
        for (const Screen screen : {Home, HUD, Settings, Pause, Cup}) RegisterScreen(screen, [] {});
        {
            const BuildScope building;
            canvas = AddScreenCanvas("Canvas", Home);
        }
        // Listens before the first settling, so the arrival of Home is the first entry in
        // announced.
        ScreenManager::OnScreenChange.Add(canvas, [this](Screen screen) { announced.push_back(screen); });
        Settle();
    }

    static ScreenManager& Manager() { return *ScreenManager::Instance; }
    void Settle() { Step(3); }
    void Open(Screen screen, ScreenType type) {
        Manager().ChangeScreen(screen, type, true);
        Settle();
    }
    void Close() {
        Manager().CloseLastAdditiveScreen();
        Settle();
    }

    /// The screens from the back, hidden ones in brackets, then which is current.
    std::string State() const {
        std::string state;
        for (const GameObject* screen : canvas->Children()) {
            // Drops the "(Clone)" suffix; a name without a bracket is kept whole, since find then
            // returns npos.
            const std::string name = screen->name.substr(0, screen->name.find('('));
            state += (screen->IsActiveSelf() ? name : '[' + name + ']') + ' ';
        }
        return state + "> " + std::string(ToString(Manager().GetCurrentScreen()));
    }

    Ref<GameObject> canvas;
    std::vector<Screen> announced;
};

TEST_F(ScreenManagerTest, ScreensStackAndCloseOneByOne) {
    Open(Settings, Additive_Hide);
    Open(Pause, Additive_Hide);
    Open(Cup, Additive);
    Open(Cup, Additive);
    Open(LeaderBoard, Additive);
    // Settings hides Home and Pause hides Settings, but Cup leaves Pause visible, and opening Cup
    // twice adds it once.
    EXPECT_EQ(State(), "[Home] [Settings] Pause Cup > Cup");
    for (const char* state : {"[Home] [Settings] Pause > Pause", "[Home] Settings > Settings", "Home > Home"}) {
        Close();
        EXPECT_EQ(State(), state);
    }
    // With nothing but Home left, a further close does nothing and announces nothing.
    Close();
    // Settings and Pause were opened with Additive_Hide and appear here only on the way back.
    EXPECT_THAT(announced, ElementsAre(Home, Cup, Pause, Settings, Home));
}

TEST_F(ScreenManagerTest, AScreenThatClosesItselfLeavesTheOthersOpen) {
    for (const Screen screen : {Settings, Pause, Cup}) Open(screen, Additive);
    // Closes a screen through a part inside it, twice in one frame. The second call must not take
    // another screen along.
    const auto closeTwice = [this](const char* name) {
        const GameObject& part = canvas->FindDescendant(name)->AddChild("Close");
        Manager().CloseScreenOf(part);
        Manager().CloseScreenOf(part);
        Settle();
    };
    closeTwice("Pause(Clone)");
    EXPECT_EQ(State(), "Home Settings Cup > Cup");
    closeTwice("Cup(Clone)");
    EXPECT_EQ(State(), "Home Settings > Settings");
}

TEST_F(ScreenManagerTest, APopupThatHandsOverLeavesItsSuccessorCurrent) {
    Open(Settings, Additive);
    // Not settled before the close that follows, which has to remove Settings and not the Cup just
    // asked for.
    Manager().ChangeScreen(Cup, Additive, true);
    Close();
    EXPECT_EQ(State(), "Home Cup > Cup");
    Close();
    EXPECT_EQ(State(), "Home > Home");
}

TEST_F(ScreenManagerTest, AReplaceReleasesEverythingButItsOwnScreen) {
    Open(Settings, Additive);
    Open(HUD, Replace);
    EXPECT_EQ(State(), "HUD > HUD");

    Open(Pause, Additive_Hide);
    // HUD was hidden under Pause, and replacing it with itself leaves one HUD, visible again.
    Open(HUD, Replace);
    EXPECT_EQ(State(), "HUD > HUD");

    Open(Cup, Additive);
    // Cup was additive until now. As the replacing screen it becomes the base, so the Close
    // further down does not remove it.
    Open(Cup, Replace);
    Open(Pause, Additive);
    Open(Cup, Replace);
    Close();
    EXPECT_EQ(State(), "Cup > Cup");

    Manager().RemoveAllScreens();
    Settle();
    EXPECT_EQ(State(), "> None");
}

TEST_F(ScreenManagerTest, AScreenClosedBeforeItArrivesNeverShows) {
    Manager().ChangeScreen(Pause, Additive_Hide, false);
    // The close cancels the pending screen, and Home, which it would have hidden, stays visible.
    Close();
    EXPECT_EQ(State(), "Home > Home");

    Manager().ChangeScreen(Pause, Additive, false);
    Manager().CloseLastAdditiveScreen();
    // Opening, closing and opening again in one frame must leave a single Pause, which one Close
    // then removes.
    Manager().ChangeScreen(Pause, Additive, false);
    Settle();
    EXPECT_EQ(State(), "Home Pause > Pause");
    Close();
    EXPECT_EQ(State(), "Home > Home");
}

TEST_F(ScreenManagerTest, RequestsOfOneFrameLeaveNoScreenThatCannotClose) {
    // HUD has not arrived when Pause is asked for, yet Pause must still end up above it and be
    // closable.
    Manager().ChangeScreen(HUD, Replace, true);
    Open(Pause, Additive);
    Close();
    EXPECT_EQ(State(), "HUD > HUD");

    Manager().ChangeScreen(Pause, Additive, true);
    // The replacement also drops the Pause that was requested in the same frame and has not
    // arrived.
    Open(Home, Replace);
    EXPECT_EQ(State(), "Home > Home");
}

}  // namespace
}  // namespace brix

/*
 * Checks the timing and touch behaviour of the theme's widgets by running the engine for set times
 * and then looking at what is laid out, visible or hit. The tests interrupt or pause the
 * animations on purpose, since a widget has to end in its proper place all the same.
 */
#include "content/theme/Kit.h"
#include "engine/core/Time.h"
#include "engine/scene/Template.h"
#include "engine/ui/CanvasQuery.h"
#include "support/EngineTest.h"

namespace brix::ui {
namespace {

using ThemeTest = EngineTest;

TEST_F(ThemeTest, APopupEasesInWhilePausedBlocksWhatIsBehindAndIsEasyToClose) {
    // With game time stopped, the popup can only reach full size and opacity if its entrance runs
    // on unscaled time.
    Time::SetScale(0);
    GameObject& root = GameObject::Create("Screen");
    MakeCanvas(root, 0);
    AddButton(root, BottomLeft(0, 0, 300, 120), "Behind");
    const Popup popup = AddPopup(root, "Paused", {900, 600});
    Run(0.5);

    EXPECT_EQ(popup.panel.GetRect().WorldRect().Size(), (Vector2{900, 600}));
    EXPECT_EQ(GroupOf(popup.panel).alpha, 1);
    EXPECT_FALSE(FindTapPoint("Behind").point);
    // A point one unit inside half the least touch size, measured sideways from the tap point,
    // must still hit the close button.
    const Vector2 rim = FindTapPoint("Close").point.value() + Vector2{kLeastTouchSize / 2 - 1, 0};
    EXPECT_EQ(HitTest(rim), popup.close->gameObject.Get());
}

TEST_F(ThemeTest, AnInterruptedEntranceDoesNotDisplaceItsWidget) {
    GameObject& card = AddNode(GameObject::Create("Screen"), "Card", Center(10, 20, 100, 100));
    SlideIn(card, {500, 0});
    // Three steps leave the slide unfinished. If the second activation took the card's position at
    // that moment as its goal, the card would come to rest away from (10, 20).
    Step(3);
    card.SetActive(false);
    card.SetActive(true);
    Run(0.5);
    EXPECT_LT(Distance(RectTransform::Of(card).AnchoredPosition(), {10, 20}), 0.01F);
}

TEST_F(ThemeTest, AToastReplacesTheLastAndGoesAway) {
    Toast("First");
    Toast("Second", 1);
    // After 0.5 seconds the second toast is still within its duration of 1; the further second
    // below takes it past the end.
    Run(0.5);
    ASSERT_EQ(VisibleNodes().size(), 1U);
    EXPECT_EQ(VisibleNodes()[0].text, "Second");
    Run(1);
    EXPECT_FALSE(GameObject::Find("Toast"));
}

}  // namespace
}  // namespace brix::ui

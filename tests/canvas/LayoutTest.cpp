/*
 * Checks where boxes land and what gets drawn, using world rectangles small enough to work out by
 * hand. Each test builds boxes under the canvas root, steps frames so that layout groups can place
 * them, and compares the results exactly. The last test builds a draw list directly and checks its
 * order, clipping and fading.
 */
#include "CanvasTest.h"
#include "engine/device/Display.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextFitter.h"
#include "engine/ui/UiTweens.h"

namespace brix {

static void PrintTo(const Rect& rect, std::ostream* out) {
    *out << rect.x << ", " << rect.y << ", " << rect.width << " x " << rect.height;
}

namespace {

using LayoutTest = CanvasTest;

Rect WorldRectOf(GameObject& object) {
    return RectTransform::Of(object).WorldRect();
}

TEST_F(LayoutTest, AnchorsFollowTheWindowAndAgreeWithWorldPositions) {
    GameObject& corner = AddBox(root, "Corner", {-120, -70, 100, 50});
    RectTransform& rect = RectTransform::Of(corner);
    rect.anchorMin = rect.anchorMax = {1, 1};
    // The box stays inactive throughout, so its rectangle and its tween must work without it being
    // shown.
    corner.SetActive(false);

    // The canvas grows beyond 1920 x 1080 units to suit the window's shape. A 960 x 720 window is
    // 1920 x 1440 units, so the box's bottom is at 1440 - 70 = 1370.
    const std::pair<Vector2, Rect> cases[] = {
        {{1920, 1080}, {1800, 1010, 100, 50}},
        {{960, 720}, {1800, 1370, 100, 50}},
        {{2340, 1080}, {2220, 1010, 100, 50}},
    };
    for (const auto& [window, expected] : cases) {
        Display::SetPixelSize(window);
        EXPECT_EQ(rect.WorldRect(), expected);
    }

    corner.SetPosition({2000, 1000, 0});
    EXPECT_EQ(rect.AnchoredPosition(), (Vector2{-340, -80}));
    Tweens::AnchoredMove(rect, {0, 0}, 0.5F);
    Run(0.6);
    EXPECT_EQ(corner.Position(), (Vector3{2340, 1080, 0}));
}

TEST_F(LayoutTest, ColumnFitsWrappedTextAndClosesUpOverHiddenChildren) {
    GameObject& list = AddBox(root, "List", {0, 1000, 220, 0});
    RectTransform::Of(list).pivot.y = 1;
    auto& column = list.Add<LayoutGroup>();
    column.padding = {10, 10};
    column.spacing = 5;
    column.stretchAcross = column.fitContent = true;

    GameObject& first = AddBox(list, "First", {0, 0, 1, 100});
    auto& words = list.AddChild("Words").Add<Text>();
    words.style = {.size = 40, .wrap = true, .lineHeight = 1};
    words.text = "eight ch more text";
    words.gameObject->Add<TextFitter>();
    GameObject& last = AddBox(list, "Last", {0, 0, 1, 30});
    Step(2);
    // The text is 200 wide with letters of 20, so ten fit and it wraps to "eight ch" and "more
    // text", 80 high. From the top at 1000, Last's bottom is 1000 - 10 - 100 - 5 - 80 - 5 - 30 =
    // 770, and the padding ends the list at 760.
    EXPECT_EQ(WorldRectOf(last), (Rect{10, 770, 200, 30}));
    EXPECT_EQ(WorldRectOf(list), (Rect{0, 760, 220, 240}));

    first.SetActive(false);
    last.SetSiblingIndex(0);
    Step();
    EXPECT_EQ(WorldRectOf(last), (Rect{10, 960, 200, 30}));

    // A child may be moved away for as long as nothing else changes.
    RectTransform::Of(last).SetAnchoredPosition({});
    Step();
    EXPECT_EQ(RectTransform::Of(last).AnchoredPosition(), Vector2{});
}

TEST_F(LayoutTest, RowsAndGridsCentreTheirChildren) {
    GameObject& holder = AddBox(root, "Holder", {0, 0, 400, 300});
    auto& group = holder.Add<LayoutGroup>();
    group.flow = LayoutGroup::Flow::Row;
    group.spacing = 20;
    for (int i = 0; i < 3; ++i) AddBox(holder, "Cell", {0, 0, 100, 40});
    Step(2);
    // Three cells and two gaps take 340 of 400, leaving 30 at the left, so the third starts at 30
    // + 2 * 120 = 270.
    EXPECT_EQ(WorldRectOf(holder.Child(2)), (Rect{270, 130, 100, 40}));

    group.flow = LayoutGroup::Flow::Grid;
    group.columns = 2;
    AddBox(holder, "Cell", {0, 0, 100, 40});
    Step();
    // Two columns take 220 and two rows 100, which leaves margins of 90 and 100. The third cell
    // opens the lower row.
    EXPECT_EQ(WorldRectOf(holder.Child(2)), (Rect{90, 100, 100, 40}));
}

TEST_F(LayoutTest, DrawListSortsFadesAndClips) {
    GameObject& window = AddBox(root, "Window", {100, 100, 200, 200});
    window.Add<Mask>();
    window.Add<CanvasGroup>().alpha = 0.5F;
    auto& raised = AddBox(window, "Raised", {0, 0, 11, 11}).Add<Canvas>();
    raised.overrideSorting = true;
    raised.sortingOrder = 2;
    AddBox(window, "Inside", {0, 0, 12, 12});
    AddBox(window, "ScrolledAway", {900, 0, 13, 13});
    AddBox(root, "Off", {0, 0, 14, 14}).Add<Canvas>().SetEnabled(false);
    AddBox(root, "Later", {0, 0, 15, 15});

    const DrawList list = BuildDrawList();
    std::vector<float> widths;
    for (const DrawItem& item : list) widths.push_back(item.rect.width);
    // Each width names its box. ScrolledAway (13) lies outside the mask and Off (14) has its
    // canvas disabled, so neither is listed. Raised (11) comes last by its sorting order, and
    // escapes the mask's clip but not the group's fade.
    ASSERT_EQ(widths, (std::vector<float>{200, 12, 15, 11}));
    EXPECT_EQ(list[1].clip, (Rect{100, 100, 200, 200}));
    EXPECT_EQ(list[3].clip, (Rect{0, 0, 1920, 1080}));
    EXPECT_EQ(list[3].color.a, 0.5F);
}

}  // namespace
}  // namespace brix

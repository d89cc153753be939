/*
 * Sends touches, keys, wheel turns and text through the input queue and checks how the controls
 * answer. The fixture's helpers step a frame for each event they post, so a tap spans two frames
 * and the frame count of a swipe sets its speed. Most checks read the control's state right after
 * the last event, while the scrolling ones first run on until the movement settles. Clicks add up
 * in one counter over a whole test unless the test resets it.
 */
#include <gmock/gmock.h>

#include <functional>

#include "CanvasTest.h"
#include "engine/core/Diagnostics.h"
#include "engine/core/Time.h"
#include "engine/ui/ArrowKeyFinger.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasQuery.h"
#include "engine/ui/Cutout.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PagedView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace brix {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Keeps the live event of its latest press rather than a copy, so later moves and the lift of that
// finger show through `press` without further handlers. It is null until the first touch.
struct Stick final : Component, DragHandler {
    void OnPointerDown(const PointerEvent& event) override { press = event.Live(); }
    std::shared_ptr<const PointerEvent> press;
};

class TouchTest : public CanvasTest {
protected:
    Button& AddButton(GameObject& parent, Rect area) {
        auto& button = AddBox(parent, "Button", area).Add<Button>();
        button.onClick.Add(&button, [this] { ++clicks; });
        return button;
    }

    // Builds a masked viewport with a content box inside it. `contentArea` is measured from the
    // viewport's bottom left corner, so content that starts at a negative y reaches below the
    // window.
    template <class View>
    View& AddView(Rect area, Rect contentArea) {
        GameObject& viewport = AddBox(root, "View", area);
        viewport.Add<Mask>();
        auto& view = viewport.Add<View>();
        view.content = RectTransform::Of(AddBox(viewport, "Content", contentArea));
        return view;
    }

    int clicks = 0;
};

TEST_F(TouchTest, WhatStopsATapAndWhatDoesNot) {
    constexpr Rect kAll{0, 0, 1920, 1080};
    const struct {
        const char* what;
        std::function<void(GameObject& holder, Button& button)> arrange;
        int clicks;
    } cases[] = {
        {"paused game", [](auto&, auto&) { Time::SetScale(0); }, 1},
        {"child in front", [&](auto&, Button& b) { AddBox(*b.gameObject, "Icon", kAll); }, 1},
        {"sibling in front", [&](GameObject& h, auto&) { AddBox(h, "Cover", kAll); }, 0},
        {"faded cover", [&](GameObject& h, auto&) { AddBox(h, "Cover", kAll).Add<CanvasGroup>().alpha = 0; }, 0},
        {"open cover",
         [&](GameObject& h, auto&) { AddBox(h, "Cover", kAll).Add<CanvasGroup>().blocksRaycasts = false; }, 1},
        {"spotlight", [](GameObject& h, Button& b) { h.AddChild("Dim").Add<Cutout>().hole = b.GetRect(); }, 1},
        {"switched off", [](auto&, Button& b) { b.interactable = false; }, 0},
        {"group off", [](GameObject& h, auto&) { h.Add<CanvasGroup>().interactable = false; }, 0},
        {"masked", [](GameObject& h, auto&) { h.Add<Mask>(); }, 0},
        {"scaled to nothing", [](GameObject& h, auto&) { h.SetLocalScale({}); }, 0},
        {"turned away",
         [](auto&, Button& b) {
             b.gameObject->SetLocalEulerAngles({0, 0, 90});
         },
         0},
    };
    for (const auto& each : cases) {
        // The holder is only 10 x 10 and the button lies outside it. That changes nothing until
        // the "masked" case gives the holder a mask, which then cuts the button off from touches.
        GameObject& holder = AddBox(root, "Holder", {0, 0, 10, 10});
        each.arrange(holder, AddButton(holder, {100, 100, 400, 100}));
        clicks = 0;
        // One unit inside the button's left edge. Turned by 90 degrees about its centre at (300,
        // 150), the button spans x from 250 to 350, so this same point misses it.
        Tap({101, 150});
        EXPECT_EQ(clicks, each.clicks) << each.what;
        // Each case clears its holder away, or a cover left behind would take the next case's tap.
        holder.Destroy();
        Step();
    }
}

TEST_F(TouchTest, AButtonIgnoresASlideOffAndMayDestroyItself) {
    Button& button = AddButton(root, {100, 100, 200, 100});
    Swipe({150, 150}, {900, 150}, 3);
    EXPECT_EQ(clicks, 0);

    button.onClick.Add(button.gameObject, &GameObject::Destroy);
    // Finger 1 is still down on the button when finger 0's tap destroys it, so the later lift of
    // finger 1 must cope with a control that is gone.
    Down({150, 150}, 1);
    Tap({150, 150});
    Up({150, 150}, 1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(TouchTest, EachFingerStaysWithTheControlItFirstTouched) {
    auto& stick = AddBox(root, "Stick", {0, 0, 400, 400}).Add<Stick>();
    auto& slider = AddBox(root, "Slider", {1000, 0, 400, 100}).Add<Slider>();
    auto& toggle = AddBox(root, "Toggle", {0, 800, 100, 100}).Add<Toggle>();
    Down({100, 100}, 1);
    Down({1100, 50}, 2);
    // Finger 1 is now over the slider, which must still hold the 0.25 that finger 2 gave it: (1100
    // - 1000) / 400.
    Move({1390, 50}, 1);
    Tap({50, 850});
    EXPECT_EQ(stick.press->position, (Vector2{1390, 50}));
    EXPECT_FLOAT_EQ(slider.Value(), 0.25F);
    EXPECT_TRUE(toggle.IsOn());

    Move({200, 200}, 2);
    Up({1390, 50}, 1);
    // Finger 2 went far to the left of the slider, and the value stops at the lower end.
    EXPECT_EQ(slider.Value(), 0);
    EXPECT_FALSE(stick.press->isDown);
}

TEST_F(TouchTest, APressTellsWhenItsFingerDidEachThingButNoLaterThanTheFrameThatSawIt) {
    const auto& stick = AddBox(root, "Stick", {0, 0, 400, 400}).Add<Stick>();
    // Told of no moment, a touch is a fault, and nothing comes of it.
    Input::Post({.kind = InputEvent::Kind::FingerDown, .position = {100, 100}});
    // The touch above goes to Input directly, because Post would have filled in the missing time.
    Step();
    EXPECT_THAT(Diagnostics::TakeErrors(), ElementsAre(HasSubstr("without its time")));
    EXPECT_FALSE(stick.press);

    Down({100, 100});
    EXPECT_EQ(stick.press->time, Time::RealNow());
    const double halfway = Time::RealNow() + kFrame / 2;
    Post({.kind = InputEvent::Kind::FingerMove, .position = {200, 100}, .time = halfway});
    EXPECT_EQ(stick.press->time, halfway);
    // A time one second ahead lies past the end of the frame that handles it, so it is cut back to
    // that end, whereas the halfway time before it was kept.
    Post({.kind = InputEvent::Kind::FingerUp, .position = {200, 100}, .time = Time::RealNow() + 1});
    EXPECT_EQ(stick.press->time, Time::RealNow());
}

TEST_F(TouchTest, TheArrowKeysMoveTheirFingerAtTheMomentOfTheKey) {
    GameObject& area = AddBox(root, "Stick", {0, 0, 400, 400});
    const auto& stick = area.Add<Stick>();
    area.Add<ArrowKeyFinger>();
    // The frame that sees a key moves the finger with the next, at the key's moment.
    const double pressed = Time::RealNow() + kFrame / 3;
    Post({.kind = InputEvent::Kind::KeyDown, .text = "Right", .time = pressed});
    Step();
    ASSERT_TRUE(stick.press && stick.press->isDown);
    EXPECT_EQ(stick.press->time, pressed);
    const double letGo = Time::RealNow() + kFrame / 4;
    Post({.kind = InputEvent::Kind::KeyUp, .text = "Right", .time = letGo});
    Step();
    EXPECT_FALSE(stick.press->isDown);
    EXPECT_EQ(stick.press->time, letGo);
}

TEST_F(TouchTest, AListTakesADragFromItsButtonsGlidesAndSettlesAtItsEnds) {
    auto& list = AddView<ScrollView>({0, 0, 500, 500}, {0, -2500, 500, 3000});
    AddButton(*list.content->gameObject, {0, 0, 500, 3000});
    // Moving 5 across and 10 up is still a tap: the button gets its click and the list stays put.
    Swipe({250, 100}, {255, 110}, 2);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(list.ScrolledShare(), 0);

    Swipe({250, 100}, {250, 300}, 10);
    // The share at the moment of release is the baseline. Only the glide after it can more than
    // double the share, as no finger is down by then.
    const float atRelease = list.ScrolledShare();
    Run(3);
    EXPECT_EQ(clicks, 1);
    EXPECT_GT(list.ScrolledShare(), atRelease * 2);

    Swipe({250, 400}, {250, -1500}, 5);
    Run(3);
    // Dragged far past its start, the content comes back until its top meets the viewport's top at
    // 500. The wheel then takes it to the other end, bottom at 0, within a single frame.
    EXPECT_FLOAT_EQ(list.content->WorldRect().Max().y, 500);
    Post({.kind = InputEvent::Kind::Wheel, .position = {250, 250}, .wheel = -100});
    EXPECT_FLOAT_EQ(list.content->WorldRect().y, 0);
}

TEST_F(TouchTest, PagesTurnByAFlickOrALongDragUnlessLocked) {
    auto& pages = AddView<PagedView>({0, 0, 1920, 1080}, {});
    pages.pageCount = 3;
    const struct {
        float distance;
        int frames;
        bool locked;
        int page;
    } swipes[] = {{-100, 60, false, 0}, {-200, 4, false, 1}, {-700, 60, true, 1},
                  {-700, 60, false, 2}, {-700, 4, false, 2}, {700, 60, false, 1}};
    // The swipes build on one another, each starting from the page the last one left. A slow 100
    // does not turn the page but a quick 200 does, and a slow 700 turns it unless locked. On the
    // last page a further swipe changes nothing.
    for (const auto& swipe : swipes) {
        pages.SetEnabled(!swipe.locked);
        Swipe({900, 500}, {900 + swipe.distance, 500}, swipe.frames);
        Run(1);
        EXPECT_EQ(pages.Page(), swipe.page);
        EXPECT_FLOAT_EQ(pages.content->AnchoredPosition().x, -1920.0F * static_cast<float>(swipe.page));
    }

    pages.SetEnabled(false);
    // The lock stops fingers, not code, and page 10 is held to the last index, 2: -1920 * 2 =
    // -3840.
    pages.ScrollToPage(10);
    Run(1);
    EXPECT_FLOAT_EQ(pages.content->AnchoredPosition().x, -3840);
}

TEST_F(TouchTest, AFieldTakesWholeCharactersOnlyWhileFocused) {
    auto& field = AddBox(root, "Name", {0, 0, 400, 100}).Add<InputField>();
    field.characterLimit = 3;
    const auto type = [this](const char* text) { Post({.kind = InputEvent::Kind::Text, .text = text}); };
    type("x");
    Tap({50, 50});
    type("a\nbŻc");
    // The "x" typed before the tap and the line break are dropped. The limit counts characters,
    // not bytes, so "Ż" fits as the third although it takes two bytes, and Backspace later removes
    // it whole.
    EXPECT_EQ(field.GetText(), "abŻ");
    Post({.kind = InputEvent::Kind::KeyDown, .text = "Backspace"});
    Tap({900, 900});
    type("x");
    EXPECT_EQ(field.GetText(), "ab");
}

TEST_F(TouchTest, ControlsAreFoundByNameOrLabelUnlessCovered) {
    AddButton(root, {100, 100, 200, 100}).gameObject->AddChild("Label").Add<Text>().text = "<b>Play</b>";
    EXPECT_EQ(VisibleNodes().at(0).text, "Play");
    // Both the object's name and its label lead to the button's centre. The label matches without
    // its markup and in any case of letters.
    for (const char* wanted : {"Button", "PLAY"}) EXPECT_EQ(FindTapPoint(wanted).point, (Vector2{200, 150}));

    auto& cover = *AddBox(root, "Cover", {0, 0, 1920, 1080}).Get<Image>();
    EXPECT_TRUE(VisibleNodes().empty());
    // An opaque cover hides the label from the list. At half alpha the button is found again, but
    // the cover still takes the touch, so the search reports it by its path.
    cover.color.a = 0.5F;
    EXPECT_EQ(FindTapPoint("Play").error, "\"Play\" is covered by Canvas/Cover");
}

}  // namespace
}  // namespace brix

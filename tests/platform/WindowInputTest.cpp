/*
 * Checks input from the window to the widgets: SDL events are pushed, a frame delivers them, and
 * the tests look at what the widgets did. Clicks are aimed at the places where colours appear in
 * the captured picture, so drawing and hit testing are held to the same layout. Other tests feed
 * hand-picked millisecond stamps to the functions that work out when a touch really happened,
 * including stamps that wrap around at 32 bits.
 */
#include "ViewTest.h"

#include <SDL2/SDL.h>
#include <tuple>

#include "engine/core/Time.h"
#include "engine/device/Display.h"
#include "engine/device/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/ui/ArrowKeyFinger.h"
#include "engine/ui/Button.h"
#include "engine/ui/CameraView.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PagedView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "platform/window/ServerStamps.h"

namespace brix {
namespace {

constexpr Vector2 kWidgetSize{200, 120};

/// Each widget has a colour of its own, by which the tests find it in the picture.
class WindowInput : public ViewTest, public Object {
protected:
    WindowInput() { canvas.Add<Canvas>(); }

    /// Sits just inside the canvas, at the given share of it.
    GameObject& AddWidget(Vector2 anchor) {
        GameObject& object = canvas.AddChild("Widget");
        RectTransform& rect = RectTransform::Of(object);
        // With the pivot equal to the anchor, the widget touches the canvas edge from within: {1,
        // 0} lays its bottom right corner on that of the canvas, and {0.5, 1} hangs it from the
        // middle of the top.
        rect.anchorMin = rect.anchorMax = rect.pivot = anchor;
        rect.sizeDelta = kWidgetSize;
        return object;
    }

    static GameObject& Paint(GameObject& object, Color color) {
        auto& image = object.Add<Image>();
        image.box = BoxStyle{};
        image.color = color;
        return object;
    }

    static Vector2 PixelOf(GameObject& object) {
        const Vector2 pixel = RectTransform::Of(object).WorldRect().Center() * Display::PixelsPerUnit();
        // Layout counts y upwards, while pictures and mouse events count it downwards.
        return {pixel.x, Display::PixelSize().y - pixel.y};
    }

    GameObject& canvas = GameObject::Create("Canvas");
    int clicks = 0;
};

TEST_F(WindowInput, EveryWidgetIsDrawnWhereItTakesClicksAtEverySize) {
    constexpr Color kButton{1, 0, 0}, kToggle{0, 1, 0}, kSlider{0, 0, 1}, kField{1, 1, 0}, kPage{1, 0, 1};
    constexpr Color kLabel{0, 1, 1}, kFigure{1, 0.4F, 0};
    // The fixture is an Object itself so that it can be named as the owner of this handler.
    Paint(AddWidget({0, 0}), kButton).Add<Button>().onClick.Add(this, [this] { ++clicks; });
    auto& toggle = Paint(AddWidget({1, 1}), kToggle).Add<Toggle>();
    auto& slider = Paint(AddWidget({1, 0}), kSlider).Add<Slider>();

    auto& field = Paint(AddWidget({0, 1}), kField).Add<InputField>();
    // The label is a widget away from its field, so its ink can be found without the field's
    // colour around it.
    field.label = AddWidget({0.5F, 1}).Add<Text>();
    field.label->color = kLabel;
    field.label->style.size = 100;
    field.SetText("H");

    GameObject& window = AddWidget({0.5F, 0});
    window.Add<Mask>();
    auto& pages = window.Add<PagedView>();
    pages.content = RectTransform::Of(Paint(window.AddChild("Content"), kPage));
    // The content is four widgets wide, so without the mask far more of its colour than one
    // widget's area could show.
    pages.content->sizeDelta = {4 * kWidgetSize.x, 0};
    pages.pageWidth = kWidgetSize.x;
    pages.pageCount = 2;

    auto& figureView = AddWidget({0.2F, 0.5F}).Add<CameraView>();
    figureView.camera = GameObject::Create("Camera").Add<Camera>();
    // The sphere may then appear only through the CameraView; drawn to the screen as well, it
    // would shift the centre found for its colour.
    figureView.camera->drawsToScreen = false;
    GameObject& figure = GameObject::Create("Figure");
    figure.SetPosition({0, 0, 3});
    figure.Add<MeshRenderer>(Primitives::Sphere(1), Material::Overlay(kFigure));

    for (const platform::PixelSize size : {platform::PixelSize{1280, 720}, {1024, 768}, {2340, 1080}}) {
        SCOPED_TRACE(size.width);
        // The widgets live on through all three sizes, so what the clicks of one size changed is
        // undone before the next.
        clicks = 0;
        toggle.SetOn(false);
        slider.SetValue(0);
        pages.JumpToPage(0);
        Resize(size);
        Run(0.5);
        const Bitmap picture = view.Capture();
        const auto centreOf = [&](Color color) { return FindPatch(picture, color).centre; };
        // Half a widget in pixels. Where a unit is two thirds of a pixel, this is (66.7, 40).
        const Vector2 half = kWidgetSize * (Display::PixelsPerUnit() / 2);

        EXPECT_LT(Distance(centreOf(kFigure), PixelOf(*figureView.gameObject)), 2);
        EXPECT_LT(Distance(centreOf(kLabel), PixelOf(*field.label->gameObject)), 5);
        const Patch page = FindPatch(picture, kPage);
        // Four times half.x * half.y is the area of one whole widget.
        EXPECT_NEAR(page.area, 4 * half.x * half.y, 0.05F * page.area) << "the mask cuts the content";

        // The top right corner of the button as drawn, since y grows downwards. The two clicks
        // fall 3 pixels outside and 3 pixels inside it, so the area that takes clicks must match
        // the picture that closely.
        const Vector2 corner = centreOf(kButton) + Vector2{half.x, -half.y};
        Click(corner + Vector2{3, -3});
        EXPECT_EQ(clicks, 0);
        Click(corner + Vector2{-3, 3});
        EXPECT_EQ(clicks, 1);
        Click(centreOf(kField));
        EXPECT_TRUE(InputField::Focused());
        Click(centreOf(kToggle));
        EXPECT_TRUE(toggle.IsOn());
        // A quarter of the width right of the middle: 0.5 + 0.25 = 0.75.
        Click(centreOf(kSlider) + Vector2{half.x / 2, 0});
        EXPECT_NEAR(slider.Value(), 0.75F, 0.02F);

        // The wheel event below is given no position, so this click first brings the pointer over
        // the pages.
        Click(page.centre);
        SDL_Event wheel{.wheel = {.type = SDL_MOUSEWHEEL, .y = -1, .preciseY = -1}};
        SDL_PushEvent(&wheel);
        Frame();
        EXPECT_EQ(pages.Page(), 1);
    }
}

TEST_F(WindowInput, TheArrowKeysAreASecondFingerBesideTheMouse) {
    auto& stick = Paint(AddWidget({0, 0}), Color::White()).Add<Slider>();
    // The reach is a quarter of the stick's width, so the right arrow moves its finger from the
    // middle, 0.5, to 0.75.
    stick.gameObject->Add<ArrowKeyFinger>().reach = kWidgetSize.x / 4;
    auto& button = Paint(AddWidget({1, 0}), Color::White()).Add<Button>();
    button.onClick.Add(this, [this] { ++clicks; });

    Mouse(true, PixelOf(*button.gameObject));
    Key(true, SDLK_RIGHT);
    // The button must still get its click although the key's finger went down while the mouse was
    // held.
    Mouse(false, PixelOf(*button.gameObject));
    EXPECT_NEAR(stick.Value(), 0.75F, 0.01F);
    EXPECT_EQ(clicks, 1);
    Key(false, SDLK_RIGHT);

    // Under a popup, the keys press nothing.
    Paint(canvas.AddChild("Popup"), Color::Black()).Add<Button>().onClick.Add(this, [this] { ++clicks; });
    Key(true, SDLK_LEFT);
    Key(false, SDLK_LEFT);
    Frame();
    // A left arrow that reached the stick would have left it near 0.25. The popup counts clicks
    // too, so the unchanged count shows that the keys did not press it either.
    EXPECT_NEAR(stick.Value(), 0.75F, 0.01F);
    EXPECT_EQ(clicks, 1);
}

TEST(WindowStamps, TouchesTakenInAfterNobodyListenedCameOneAfterAnotherMeanwhile) {
    // The unheard time is split evenly, with one share left after the last touch: 112 - 100 = 12
    // ms and three touches make shares of 3 ms, so they came 9, 6 and 3 ms before the stamp. The
    // last row wraps: 4 - 0xFFFFFFF8 is again 12 ms, and two touches make shares of 4 ms, so the
    // first came 8 ms before.
    for (const auto& [stamp, heard, index, count, before] :
         {std::tuple{112U, 100U, 0, 3, 0.009},
          {112U, 100U, 1, 3, 0.006},
          {112U, 100U, 2, 3, 0.003},
          {112U, 100U, 0, 1, 0.0},  // alone, it may have been stamped as it came
          {112U, 111U, 0, 3, 0.0},  // listened for within a millisecond
          {4U, 0xFFFFFFF8U, 0, 2, 0.008}}) {
        EXPECT_NEAR(platform::UnheardFor(stamp, heard, index, count), before, 1e-12) << stamp << " " << index;
    }
}

TEST(WindowStamps, TheDisplayServersStampsKeepApartTheMovesThatSdlTookInTogether) {
    using Act = platform::ServerStamps::Act;
    platform::ServerStamps stamps;
    // One move heard at once teaches the gap between the clocks; three that came as a frame was drawn share a stamp.
    stamps.Note(Act::Move, 8, 5, 990);
    // The gap learnt here is 4991 - 990 = 4001 ms.
    ASSERT_EQ(stamps.Take(Act::Move, 8, 5, 4991), 990U);
    for (const auto& [x, time] : {std::pair{10, 1000U}, {12, 1004U}, {14, 1008U}}) stamps.Note(Act::Move, x, 5, time);
    stamps.Note(Act::Release, 14, 5, 1010);
    // A failed Take must leave the waiting moves alone, as the loop below still needs them.
    EXPECT_EQ(stamps.Take(Act::Move, 20, 5, 5010), std::nullopt) << "a move that the server never told of";
    for (const auto& [x, time] : {std::pair{10, 5001U}, {12, 5005U}, {14, 5009U}}) {
        const std::optional<std::uint32_t> served = stamps.Take(Act::Move, x, 5, 5010);
        ASSERT_TRUE(served) << x;
        // The smallest gap holds: 1000 + 4001 = 5001. Taking the move of 1000 at 5010 would
        // suggest a gap of 4010, but that includes the wait and must not replace 4001.
        EXPECT_EQ(stamps.OnSdlClock(*served), time) << x;
    }
    EXPECT_EQ(stamps.Take(Act::Release, 15, 6, 5012), 1010U) << "a button by its kind alone";

    // What SDL left out is forgotten with what came before the act it took.
    stamps.Note(Act::Move, 1, 1, 1020);
    stamps.Note(Act::Move, 2, 1, 1024);
    // Matching the second move also drops the first, so the next line finds nothing.
    EXPECT_EQ(stamps.Take(Act::Move, 2, 1, 5030), 1024U);
    EXPECT_EQ(stamps.Take(Act::Move, 1, 1, 5030), std::nullopt);

    // The clocks are steered apart a little: a gap learnt seconds ago no longer counts.
    stamps.Note(Act::Move, 3, 1, 4000);
    ASSERT_EQ(stamps.Take(Act::Move, 3, 1, 8003), 4000U);
    // The gap is now 8003 - 4000 = 4003, although the older 4001 was smaller and would give 8001.
    EXPECT_EQ(stamps.OnSdlClock(4000), 8003U);

    // Both clocks wrap after 49 days.
    platform::ServerStamps wrapping;
    wrapping.Note(Act::Press, 0, 0, 0xFFFFFFFEU);
    ASSERT_EQ(wrapping.Take(Act::Press, 0, 0, 3), 0xFFFFFFFEU);
    // The gap is 3 - 0xFFFFFFFE, which is 5 in unsigned 32-bit arithmetic, and 0xFFFFFFFF + 5
    // wraps to 4.
    EXPECT_EQ(wrapping.OnSdlClock(0xFFFFFFFFU), 4U);
}

TEST_F(WindowInput, AFingerComesAtTheMomentTheWindowHeardOfItBetweenTheFrames) {
    constexpr double kLastFrame = 10;
    constexpr double kFrameTime = 10.02;
    // The age of a stamp is taken off the frame's time and the result is kept between the last
    // frame and this one: 500 - 493 = 7 ms gives 10.013, while 50 ms would give 9.97 and is held
    // at 10. In the last row the age wraps to 10 ms.
    for (const auto& [stamp, ticks, time] : {std::tuple{500U, 500U, kFrameTime},
                                             {493U, 500U, 10.013},
                                             {502U, 500U, kFrameTime},  // taken in while polling
                                             {450U, 500U, kLastFrame},  // that frame saw what came before it
                                             {0xFFFFFFFBU, 5U, 10.01}}) {
        EXPECT_NEAR(platform::RealTimeOfStamp(stamp, ticks, kLastFrame, kFrameTime), time, 1e-9) << stamp;
    }

    // Unlike Mouse, this runs no frame, so that press and release wait in the queue together. SDL
    // stamps each event as it is pushed, and the delay between them sets the stamps apart.
    const auto push = [](bool pressed) {
        SDL_Event event{.button = {.type = pressed ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP,
                                   .windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow()),
                                   .button = SDL_BUTTON_LEFT,
                                   .state = pressed}};
        SDL_PushEvent(&event);
    };
    const double lastFrame = Time::RealNow();
    push(true);
    SDL_Delay(5);
    push(false);
    Frame();
    // Both must arrive in one frame; the assertion also guards the two lookups that follow.
    ASSERT_EQ(Input::Events().size(), 2U);
    const double pressed = *Input::Events()[0].time;
    const double lifted = *Input::Events()[1].time;
    EXPECT_GE(pressed, lastFrame);
    EXPECT_GT(lifted - pressed, 0.004) << "each at its own stamp";
    EXPECT_LE(lifted, Time::RealNow());
}

TEST_F(WindowInput, OnlyMinimisingPauses) {
    // The order matters: the window has to be minimised by the second case for the third to show
    // that restoring it ends the pause.
    for (const auto& [change, isPaused] : {std::pair{SDL_WINDOWEVENT_FOCUS_LOST, false},
                                           {SDL_WINDOWEVENT_MINIMIZED, true},
                                           {SDL_WINDOWEVENT_RESTORED, false}}) {
        SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(change)}};
        SDL_PushEvent(&event);
        Frame();
        EXPECT_EQ(engine->IsMinimised(), isPaused) << change;
    }
}

}  // namespace
}  // namespace brix

/*
 * Puts red widgets on a canvas, captures the rendered frame and judges the drawing by the area and
 * centre of the red pixels. AddRed anchors a widget at the middle, and Red takes a fresh picture
 * whenever it is called, so a change to a widget is seen by the next call. The last test leaves
 * the canvas aside and compares an SVG rasterised whole with the same one rasterised by worker
 * threads.
 */
#include "ViewTest.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Cutout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/ui/RasterJob.h"

namespace brix {
namespace {

constexpr Color kRed{1, 0, 0, 1};

/// Draws at half size, with widgets centred on pixel (480, 270).
class CanvasDrawing : public ViewTest {
protected:
    CanvasDrawing() {
        Resize({960, 540});
        canvas.Add<Canvas>();
    }

    template <class T>
    T& AddRed(Vector2 size) {
        auto& graphic = canvas.AddChild("Widget").Add<T>();
        graphic.GetRect().anchorMin = graphic.GetRect().anchorMax = {0.5F, 0.5F};
        graphic.GetRect().sizeDelta = size;
        graphic.color = kRed;
        return graphic;
    }

    Patch Red() { return FindPatch(view.Capture(), kRed); }

    GameObject& canvas = GameObject::Create("Canvas");
};

TEST_F(CanvasDrawing, AFillShowsItsShareOnItsSide) {
    auto& image = AddRed<Image>({400, 400});
    image.box = BoxStyle{};
    // The 400 units make a square of 200 pixels, from x 380 to 580 and y 170 to 370. A quarter
    // filled to the right spans x 380 to 430, hence the centre 405. Three quarters clockwise lack
    // the top left quadrant, centred on (430, 220), so x is (4 * 480 - 430) / 3 = 496.7.
    const struct {
        FillDirection direction;
        float amount;
        Vector2 centre;
    } cases[] = {
        {FillDirection::Right, 0.25F, {405, 270}},        {FillDirection::Down, 0.5F, {480, 220}},
        {FillDirection::Clockwise, 0.25F, {530, 220}},    {FillDirection::Clockwise, 0.75F, {496.7F, 286.7F}},
        {FillDirection::Anticlockwise, 0.5F, {430, 270}},
    };
    for (const auto& each : cases) {
        image.fillDirection = each.direction;
        image.fillAmount = each.amount;
        const Patch patch = Red();
        EXPECT_NEAR(patch.area, 40000 * each.amount, 400);
        EXPECT_LT(Distance(patch.centre, each.centre), 2);
    }
}

TEST_F(CanvasDrawing, ACutoutLeavesItsHoleAndKeepsToItsRectangle) {
    auto& cutout = AddRed<Cutout>({800, 800});
    cutout.radius = 0;
    // The hole is expected to be 200 pixels across though 380 units make 190: an area of 160000 -
    // 190 * 190 = 123900 would miss the tolerance.
    cutout.hole = AddRed<Graphic>({380, 380}).GetRect();
    EXPECT_NEAR(Red().area, 400 * 400 - 200 * 200, 3000);
}

TEST_F(CanvasDrawing, TextIsCentredInEveryFontAndOddLettersLeaveInk) {
    auto& label = AddRed<Text>({1200, 300});
    label.style.size = 200;
    // The word is symmetric both ways, so the centre of its ink is the centre of the text.
    label.text = "HIH";
    for (const Font font : {Font::Body, Font::Bold, Font::Heading}) {
        label.style.font = font;
        EXPECT_LT(Distance(Red().centre, {480, 270}), 3);
    }
    for (const char* odd : {"Д", "名", "\xFF", "\U0001F3CF"}) {
        label.text = odd;
        EXPECT_GT(Red().area, 0) << odd;
    }
}

TEST_F(CanvasDrawing, APictureMadeReadyOutOfViewShowsOnceItArrives) {
    auto& picture = AddRed<Image>({900, 900});
    picture.sprite = Sprite{"icons/plus"};
    // 1920 units are 960 pixels, the whole width of the window, so no part of the picture is in
    // view.
    picture.GetRect().SetAnchoredPosition({1920, 0});
    EXPECT_EQ(Red().area, 0);
    picture.GetRect().SetAnchoredPosition({});
    EXPECT_LT(Distance(Red().centre, {480, 270}), 3);
}

TEST_F(CanvasDrawing, APictureDrawnInBandsByManyThreadsIsTheSameAsOneDrawnWhole) {
    constexpr int kWidth = 900;
    constexpr int kHeight = 506;
    const auto picture = platform::SvgPicture::Read(Assets::Path(Sprite{"loading/champion"}.File()));
    std::vector<platform::Pixel> whole(kWidth * kHeight);
    picture.value().Draw(kWidth, kHeight, 0, whole);

    platform::RasterWorkers workers;
    workers.Add(std::make_shared<platform::RasterJob>(*picture, kWidth, kHeight, false), platform::Need::Now);
    const auto job = std::make_shared<platform::RasterJob>(*picture, kWidth, kHeight, false);
    // One job is queued twice with different needs, behind another job, and must still come out
    // complete.
    for (const auto need : {platform::Need::Someday, platform::Need::Now}) workers.Add(job, need);
    job->Finish();

    EXPECT_TRUE(job->IsOpaque());
    std::vector<int> differing(kHeight);
    for (std::size_t i = 0; i < whole.size(); ++i) {
        // Dividing by the width gives the row, so differences are counted row by row; up to 29 of
        // 900 pixels may differ.
        differing[i / kWidth] += std::abs(whole[i].g - job->Pixels()[i].g) > 8;
    }
    // Rounding shades the odd edge differently; a seam would take much of a row.
    EXPECT_LT(std::ranges::max(differing), kWidth / 30);
}

}  // namespace
}  // namespace brix

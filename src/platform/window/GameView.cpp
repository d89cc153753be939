/*
 * Draws the running engine's frame, the world through its cameras and then the canvas over it, and
 * either shows it in the window or reads it back as a bitmap. Present and Capture share Draw,
 * which paints into whichever framebuffer they bound first, and one anti-aliased framebuffer that
 * is rebuilt when the size changes. FitCanvas has to come before them, since both take their size
 * from the engine's display, not from the window.
 */
#include "platform/window/GameView.h"

#include <GLES3/gl3.h>
#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/device/Display.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Foresight.h"
#include "platform/render/PictureFiles.h"

namespace brix::platform {
namespace {

/// Every OpenGL ES 3 driver offers this many.
constexpr int kSamples = 4;
constexpr int kFramesBetweenLookingAhead = 30;

PixelSize DisplaySize() {
    const Vector2 size = Display::PixelSize();
    return {static_cast<int>(size.x), static_cast<int>(size.y)};
}

void TurnUpsideDown(Bitmap& bitmap) {
    const auto row = [&bitmap](int y) { return bitmap.pixels.begin() + y * bitmap.width * 4; };
    // OpenGL hands over the bottom row first. With 5 rows, 0 and 4 and then 1 and 3 change places,
    // and row 2 stays.
    for (int y = 0; y < bitmap.height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(bitmap.height - 1 - y));
}

}  // namespace

GameView::GameView(Window::Kind kind, const char* title, FontLibrary& fonts)
    : window(kind, title), canvas(fonts, Assets::Path("")) {}

void GameView::SetIcon(const Sprite& icon) {
    window.SetIcon(ReadPicture(Assets::Path(icon.File())));
}

void GameView::FitCanvas() const {
    const auto [width, height] = window.Size();
    // A window with no area leaves the display its last size.
    if (width > 0 && height > 0) Display::SetPixelSize({static_cast<float>(width), static_cast<float>(height)});
}

void GameView::Present() {
    const bool isAntiAliased = !window.DrawsInSoftware();
    isAntiAliased ? BindAntiAliased(DisplaySize()) : glBindFramebuffer(GL_FRAMEBUFFER, 0);

    const bool looksAhead = IsTimeToLookAhead();
    if (const Ref<Camera> camera = Camera::Main(); camera && looksAhead) scene.Prepare(*camera);
    Draw(DisplaySize());
    if (isAntiAliased) antiAliased->CopyToWindow();
    window.Present();
    if (looksAhead) canvas.Prepare(ForeseePictures());
}

bool GameView::IsTimeToLookAhead() {
    std::vector<std::string> loaded = Scenes::LoadedNames();
    // With the scenes unchanged, 29 calls return false and the 30th true; a change of scenes gives
    // true at once.
    if (loaded == scenesSeen && ++framesSinceLookingAhead < kFramesBetweenLookingAhead) return false;
    scenesSeen = std::move(loaded);
    framesSinceLookingAhead = 0;
    return true;
}

Bitmap GameView::Capture() {
    const PixelSize size = DisplaySize();
    BindAntiAliased(size);
    Draw(size);
    antiAliased->BindForReading();
    Bitmap bitmap{size.width, size.height, std::vector<std::uint8_t>(std::size_t{4} * size.width * size.height)};
    glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    TurnUpsideDown(bitmap);
    return bitmap;
}

void GameView::BindAntiAliased(PixelSize size) {
    if (!antiAliased || !antiAliased->HasSize(size.width, size.height)) {
        antiAliased.emplace(size.width, size.height, kSamples);
    }
    antiAliased->BindForDrawing();
}

void GameView::Draw(PixelSize size) {
    // glClear obeys the scissor test, so one left on would keep part of the old frame.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);

    const DrawList widgets = BuildDrawList();
    if (!canvas.HidesWorld(widgets)) {
        for (const Ref<Camera> camera : Camera::OnScreen()) scene.Draw(*camera, {0, 0, size.width, size.height});
    }
    canvas.Draw(widgets, size.width, size.height,
                [this](Camera& camera, PixelRect viewport) { scene.Draw(camera, viewport); });
    // Canvas widgets can draw cameras through the callback too, so the counts are taken after
    // them.
    lastCounts = scene.EndFrame();
}

}  // namespace brix::platform

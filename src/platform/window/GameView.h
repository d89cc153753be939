#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "platform/gl/Framebuffer.h"
#include "platform/render/SceneRenderer.h"
#include "platform/ui/CanvasRenderer.h"
#include "platform/window/Window.h"

namespace brix::platform {

/// Shows the running engine, cameras first and the canvas over them: in a window, or as a picture.
class GameView {
public:
    /// Throws PlatformError if there is no display or no OpenGL ES 3.
    GameView(Window::Kind kind, const char* title, FontLibrary& fonts);

    void SetIcon(const Sprite& icon);
    /// Tells the engine the window's size. Call it before each frame, so that the canvas is laid out for that size.
    void FitCanvas() const;
    /// Draws the frame into the window. Now and then it also readies what is hidden, so that showing it stalls nothing.
    void Present();
    /// The frame, anti-aliased, at the size that the engine's display has.
    Bitmap Capture();
    /// What the cameras drew in the last frame.
    DrawCounts LastCounts() const { return lastCounts; }

private:
    void Draw(PixelSize size);
    void BindAntiAliased(PixelSize size);
    bool IsTimeToLookAhead();

    Window window;
    SceneRenderer scene;
    CanvasRenderer canvas;
    std::optional<Framebuffer> antiAliased;
    DrawCounts lastCounts;
    std::vector<std::string> scenesSeen;
    int framesSinceLookingAhead = 0;
};

}  // namespace brix::platform

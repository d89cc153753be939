#pragma once

#include <memory>

#include "engine/render/Material.h"

struct SDL_Window;

namespace brix::platform {

struct PixelSize {
    int width = 0;
    int height = 0;
};

/// The game's window and its OpenGL ES 3 context.
class Window {
public:
    enum class Kind {
        OnScreen,
        /// Only a context to draw pictures with; needs no display.
        OffScreen,
    };

    static constexpr PixelSize kDefaultSize{1280, 720};

    /// Throws PlatformError if there is no display or no OpenGL ES 3.
    Window(Kind kind, const char* title);

    PixelSize Size() const;
    /// Whether the processor does the drawing, which makes anti-aliasing too slow for play.
    bool DrawsInSoftware() const { return drawsInSoftware; }
    void SetIcon(const Bitmap& icon);
    void Present();

private:
    struct Video {
        explicit Video(Kind kind);
        ~Video();
    };

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
    bool drawsInSoftware = false;
};

}  // namespace brix::platform

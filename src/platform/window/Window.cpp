#include "platform/window/Window.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <dlfcn.h>
#include <fmt/core.h>
#include <link.h>
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/PlatformError.h"

namespace brix::platform {
namespace {

constexpr PixelSize kSmallestSize{640, 360};

/// The default size, made smaller where the screen is, as on a 1024x768 monitor: a window that sticks out of the
/// screen hides part of the canvas.
PixelSize FirstSize(Window::Kind kind) {
    const PixelSize wanted = Window::kDefaultSize;
    SDL_Rect usable{};
    if (kind == Window::Kind::OffScreen || SDL_GetDisplayUsableBounds(0, &usable) != 0) return wanted;
    const double scale =
        std::min({1.0, static_cast<double>(usable.w) / wanted.width, static_cast<double>(usable.h) / wanted.height});
    return {std::max(kSmallestSize.width, static_cast<int>(wanted.width * scale)),
            std::max(kSmallestSize.height, static_cast<int>(wanted.height * scale))};
}

SDL_Window* Open(Window::Kind kind, const char* title) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    const Uint32 flags = kind == Window::Kind::OnScreen ? SDL_WINDOW_RESIZABLE : SDL_WINDOW_HIDDEN;
    const PixelSize size = FirstSize(kind);
    return SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                            SDL_WINDOW_OPENGL | flags);
}

bool IsSoftwareRenderer(std::string_view name) {
    return name.find("llvmpipe") != name.npos || name.find("softpipe") != name.npos;
}

/// Under the address sanitizer, keeps the GL driver's libraries loaded until the process ends. The driver holds memory
/// in its globals for the process's life, and SDL unloads it with the last window: the leak check at exit would then
/// find that memory unreachable, allocated from a library that it can no longer name, so that no suppression matches.
void KeepGlDriverLoaded() {
#ifdef __SANITIZE_ADDRESS__
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void* names) {
            static_cast<std::vector<std::string>*>(names)->emplace_back(library->dlpi_name);
            return 0;
        },
        &names);
    constexpr std::string_view kDriverParts[] = {"/libEGL", "/libGL", "/libglapi", "_dri.so", "/libgallium"};
    for (const std::string& name : names) {
        const bool isDriver =
            std::ranges::any_of(kDriverParts, [&](std::string_view part) { return name.find(part) != name.npos; });
        if (isDriver) dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    }
#endif
}

}  // namespace

Window::Video::Video(Kind kind) {
    if (kind == Kind::OffScreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // Nobody would read the quit event they send.
    } else if (!SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        // Left to itself, SDL would settle for a driver that shows nothing.
        const bool hasWayland = SDL_getenv("WAYLAND_DISPLAY");
        SDL_SetHint(SDL_HINT_VIDEODRIVER, hasWayland ? "x11,wayland" : "x11");
    }
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw PlatformError(fmt::format("no display to open a window on ({})", SDL_GetError()));
    }
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(Kind kind, const char* title)
    : video(kind),
      window(Open(kind, title), SDL_DestroyWindow),
      context(window ? SDL_GL_CreateContext(window.get()) : nullptr, SDL_GL_DeleteContext) {
    if (!context) throw PlatformError(fmt::format("OpenGL ES 3 is not available ({})", SDL_GetError()));
    KeepGlDriverLoaded();
    SDL_SetWindowMinimumSize(window.get(), kSmallestSize.width, kSmallestSize.height);
    SDL_StopTextInput();
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    drawsInSoftware = renderer && IsSoftwareRenderer(renderer);
    SDL_GL_SetSwapInterval(drawsInSoftware ? 0 : 1);
}

PixelSize Window::Size() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(window.get(), &size.width, &size.height);
    return size;
}

void Window::SetIcon(const Bitmap& icon) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(icon.pixels.data()), icon.width,
                                                              icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window.get(), surface);
    SDL_FreeSurface(surface);
}

void Window::Present() {
    SDL_GL_SwapWindow(window.get());
}

}  // namespace brix::platform

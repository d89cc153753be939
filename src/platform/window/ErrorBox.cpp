#include "platform/window/ErrorBox.h"

#include <SDL.h>
#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace brix::platform {
namespace {

/// The drivers that show a box on a desktop; the others have nobody to click it, and the box would wait for ever.
constexpr std::string_view kDesktopDrivers[] = {"x11", "wayland"};

}  // namespace

void ShowErrorBox(const std::string& title, const std::string& message) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) return;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && std::ranges::find(kDesktopDrivers, driver) != std::end(kDesktopDrivers)) {
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace brix::platform

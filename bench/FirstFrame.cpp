/*
 * Times a launch up to the first presented frame that has something to draw. The hook is set
 * before the game starts, prints the figures and then asks the game to quit, which lets
 * `RunWindowedGame` return.
 */
#include <SDL.h>
#include <stdexcept>

#include "Driver.h"
#include "Measure.h"
#include "Scenarios.h"
#include "app/WindowedGame.h"
#include "engine/device/Device.h"
#include "engine/ui/DrawList.h"
#include "playtest/ScratchFolder.h"

namespace brix::bench {

void FirstFrame(double launchedAt) {
    // The final 0 keeps a video driver that the caller has already chosen.
    if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) SDL_setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Driver::onPresented = [launchedAt] {
        // An empty frame does not count.
        if (BuildDrawList().empty()) return;
        PrintAtMost("From launch to the loading screen", Now() - launchedAt, "ms", 500);
        Print("  of which the main thread was on a processor", ThreadTime(), "ms");
        Device::Current().isQuitRequested = true;
    };
    const ScratchFolder folder;
    if (!RunWindowedGame({.dataDir = folder.path})) throw std::runtime_error("the game failed");
}

}  // namespace brix::bench

#pragma once

#include <cstdint>
#include <map>

#include "engine/device/Input.h"
#include "platform/window/ServerStamps.h"

union SDL_Event;

namespace brix {
class Engine;
}

namespace brix::platform {

/// When an event that SDL stamped `stamp` came, on the engine's real clock, for the frame at `frameTime` as SDL's clock
/// read `ticks`. The frame at `lastFrameTime` saw all that came before it, so the moment lies between the two.
double RealTimeOfStamp(std::uint32_t stamp, std::uint32_t ticks, double lastFrameTime, double frameTime);

/// How long before its stamp, in seconds, the one of `count` touches that SDL stamped `stamp` with `index` among them
/// (from the first) came, if SDL had last listened at `heard`, as its clock read then. Several with one stamp were
/// taken in together after nobody listened, as a frame was drawn: they came one after another at moments spread
/// evenly over that time.
double UnheardFor(std::uint32_t stamp, std::uint32_t heard, int index, int count);

/// Passes on what happens to the window: mouse, touches and keys as input; minimising; closing as a request to quit.
class WindowEvents {
public:
    explicit WindowEvents(Engine& engine);
    ~WindowEvents();
    WindowEvents(const WindowEvents&) = delete;
    WindowEvents& operator=(const WindowEvents&) = delete;

    /// Lets SDL take in what has come to the window, which stamps each event then. Call it about every millisecond
    /// while waiting for a frame: what came while nobody listened is stamped as it is taken in.
    static void Listen();

    /// Posts what has come since the last call, for the frame that runs next at `frameTime` on the engine's real clock:
    /// that is taken to be now, and each event comes as long before it as its stamp says: the display server's, where
    /// it gave one, else SDL's.
    void Pump(double frameTime);

private:
    void Handle(const SDL_Event& event);
    void HandleWindow(const SDL_Event& event);
    void HandleMouse(InputEvent::Kind kind, std::uint32_t windowId, int x, int y);
    void HandleTouch(InputEvent::Kind kind, const SDL_Event& event);

    Engine& engine;
    /// When the event in hand came, on the engine's real clock, and the last of the mouse's.
    double eventTime = 0;
    double mouseTime = 0;
    Vector2 mousePosition;
    bool isMouseDown = false;
    /// The engine's finger for each of the touch screen's.
    std::map<std::int64_t, int> fingers;
    ServerStamps serverStamps;
};

}  // namespace brix::platform
